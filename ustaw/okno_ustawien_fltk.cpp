// The settings dialog on screen: FLTK widgets laid out like the game's settings form, each event
// forwarded to TOknoUstawien and the state copied back onto the widgets.
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Slider.H>
#include <FL/Fl_Tooltip.H>
#include <FL/fl_ask.H>
#include <FL/fl_draw.H>
#include <FL/fl_utf8.h>
#include <png.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ustaw/okno_ustawien.h"

namespace {

// Widget positions below are absolute pixels in this area: the groups span x 8 to 404, leaving 8
// on each side.
constexpr int kSzerokosc = 412;
constexpr int kWysokosc = 448;
// Also the title of the message boxes, set in PokazOknoUstawien.
constexpr const char* kTytulOkna = "Ustawienia Gry 1.03";

// fl_rgb_color just packs three bytes, so these can be set before a display is open.
const Fl_Color kBialy = fl_rgb_color(255, 255, 255);
const Fl_Color kSrebrny = fl_rgb_color(192, 192, 192);
const Fl_Color kZielony = fl_rgb_color(0, 224, 0);
const Fl_Color kMorski = fl_rgb_color(0, 128, 128); // teal
const Fl_Color kBordowy = fl_rgb_color(128, 0, 0);  // maroon
const Fl_Color kRamka = fl_rgb_color(96, 96, 96);
const Fl_Color kTloListy = fl_rgb_color(28, 28, 28);
const Fl_Color kWyborListy = fl_rgb_color(0, 96, 96);

// The title band across the top of the dialog.
class TTytul : public Fl_Widget {
  public:
    TTytul(int x, int y, int w, int h) : Fl_Widget(x, y, w, h) {}

    void draw() override {
        // A dark red band, brightest in the middle, between two gold rules.
        for (int i = 0; i < h(); ++i) {
            // Runs from 0 at the top row to 1 at the bottom; the test avoids dividing by zero in a
            // band one pixel high.
            const double t = h() > 1 ? static_cast<double>(i) / (h() - 1) : 0.0;
            // In a band 75 high, row 37 gives t = 0.5 and s = 1, colour (108, 18, 12); row 0 gives
            // s = 0, colour (24, 4, 4).
            const double s = 1.0 - 2.0 * (t > 0.5 ? t - 0.5 : 0.5 - t); // 0 at the edges, 1 in the middle
            fl_color(fl_rgb_color(static_cast<uchar>(24 + 84 * s), static_cast<uchar>(4 + 14 * s),
                                  static_cast<uchar>(4 + 8 * s)));
            // fl_xyline draws its end pixel too, hence the - 1.
            fl_xyline(x(), y() + i, x() + w() - 1);
        }
        const Fl_Color zloto = fl_rgb_color(214, 172, 80);
        fl_color(zloto);
        fl_xyline(x(), y() + 2, x() + w() - 1);
        fl_xyline(x(), y() + h() - 3, x() + w() - 1);

        // The name, spaced out, with a soft shadow.
        static constexpr const char* kNazwa = "MORVANE";
        const int rozmiar = h() * 3 / 5;
        // Must come before the fl_width and fl_descent calls, which measure the current font.
        fl_font(FL_TIMES_BOLD, rozmiar);
        const int odstep = rozmiar / 5;
        const auto dlugosc = static_cast<int>(std::strlen(kNazwa));
        // Gaps lie between letters only: a height of 75 gives size 45, gaps of 9, and 6 * 9 = 54
        // pixels for seven letters.
        double szerokosc = odstep * (dlugosc - 1);
        for (int i = 0; i < dlugosc; ++i)
            szerokosc += fl_width(kNazwa[i]);
        double px = x() + (w() - szerokosc) / 2.0;
        // fl_draw takes the baseline, not the top of the text, so the centred line is lowered by
        // half the letter size and corrected by the descent.
        const int py = y() + (h() + rozmiar) / 2 - fl_descent() / 2 - 2;
        for (int i = 0; i < dlugosc; ++i) {
            const char znak[2] = {kNazwa[i], '\0'};
            // Each letter is rounded on its own while px keeps the fraction, so rounding errors do
            // not add up along the name.
            const int cx = static_cast<int>(px + 0.5);
            // Painted back to front: the shadow, the gold letter, then a lighter copy one pixel
            // higher that leaves a gold rim below.
            fl_color(fl_rgb_color(8, 0, 0));
            fl_draw(znak, cx + 3, py + 3);
            fl_color(zloto);
            fl_draw(znak, cx, py);
            fl_color(fl_rgb_color(255, 226, 150));
            fl_draw(znak, cx, py - 1);
            px += fl_width(kNazwa[i]) + odstep;
        }
        // Small diamonds at both ends of the name.
        const int sy = y() + h() / 2;
        // The centres sit 24 pixels outside the name; with a half width of 7 that leaves a gap of
        // 17.
        const int lx = static_cast<int>(x() + (w() - szerokosc) / 2.0) - 24;
        const int rx = static_cast<int>(x() + (w() + szerokosc) / 2.0) + 24;
        fl_color(zloto);
        for (const int cx : {lx, rx})
            fl_polygon(cx - 7, sy, cx, sy - 7, cx + 7, sy, cx, sy + 7);
    }
};

// A push button with a small picture before its text: a check mark or a stop sign.
class TPrzycisk : public Fl_Button {
  public:
    enum class Glif { Ok, Przerwij };

    TPrzycisk(int x, int y, int w, int h, const char* etykieta, Glif glif)
        : Fl_Button(x, y, w, h, etykieta), glif_(glif) {}

    void draw() override {
        // While pressed, the button uses its own down box if one is set, else the pressed form of
        // its normal box.
        draw_box(value() ? (down_box() ? down_box() : fl_down(box())) : box(), color());
        // Picture and text both move one pixel right and down with the press.
        const int przes = value() ? 1 : 0;
        fl_font(labelfont(), labelsize());
        const int tekst = static_cast<int>(fl_width(label()));
        constexpr int kGlif = 16;
        constexpr int kOdstep = 8;
        // Picture, gap and text are centred as one group: in a button 194 wide, a text of 100
        // starts the picture at (194 - 124) / 2 = 35.
        const int lewy = x() + (w() - (kGlif + kOdstep + tekst)) / 2 + przes;
        const int srodekY = y() + h() / 2 + przes;
        if (glif_ == Glif::Ok) {
            // active_r() also looks at the parents, so the picture greys when the whole window is
            // inactive.
            fl_color(active_r() ? fl_rgb_color(0, 150, 0) : FL_INACTIVE_COLOR);
            fl_line_style(FL_SOLID | FL_CAP_ROUND | FL_JOIN_ROUND, 3);
            fl_line(lewy + 2, srodekY, lewy + 6, srodekY + 5, lewy + 14, srodekY - 6);
        } else {
            fl_color(active_r() ? fl_rgb_color(200, 0, 0) : FL_INACTIVE_COLOR);
            // A full circle of 16 pixels, crossed by two white strokes.
            fl_pie(lewy, srodekY - 8, kGlif, kGlif, 0, 360);
            fl_color(FL_WHITE);
            fl_line_style(FL_SOLID | FL_CAP_ROUND, 2);
            fl_line(lewy + 5, srodekY - 3, lewy + 11, srodekY + 3);
            fl_line(lewy + 11, srodekY - 3, lewy + 5, srodekY + 3);
        }
        // The line style is shared by all FLTK drawing; without this, widgets drawn later would
        // get thick lines.
        fl_line_style(0);
        fl_color(active_r() ? labelcolor() : fl_inactive(labelcolor()));
        // Text is placed by its baseline: half the font height below the middle, less the descent.
        fl_draw(label(), lewy + kGlif + kOdstep, srodekY + (fl_height() / 2) - fl_descent());
        if (Fl::focus() == this) draw_focus();
    }

  private:
    Glif glif_;
};

// The host address field. While it is off it takes no clicks, keys or focus, and it stays dark
// (FLTK would grey the whole box of an inactive widget).
class TPoleAdresu : public Fl_Input {
  public:
    TPoleAdresu(int x, int y, int w, int h) : Fl_Input(x, y, w, h) {}

    void Wlacz(bool wlaczone) {
        // Odswiez calls this on every refresh, so an unchanged state must cost nothing.
        if (wlaczone == wlaczone_) return;
        wlaczone_ = wlaczone;
        // A field that is switched off must let go of the focus, or it would keep the cursor while
        // refusing the keys.
        if (!wlaczone_ && Fl::focus() == this) Fl::focus(nullptr);
        redraw();
    }

    int handle(int zdarzenie) override {
        // Returning 0 tells FLTK the event was not taken, so it can be offered elsewhere. Events
        // not listed, such as FL_UNFOCUS and FL_HIDE, still reach Fl_Input to keep its own state
        // right.
        if (!wlaczone_) {
            switch (zdarzenie) {
            case FL_ENTER:
            case FL_PUSH:
            case FL_DRAG:
            case FL_RELEASE:
            case FL_FOCUS:
            case FL_KEYBOARD:
            case FL_SHORTCUT:
            case FL_PASTE:
            case FL_DND_ENTER:
            case FL_DND_DRAG:
            case FL_DND_RELEASE:
                return 0;
            default:
                break;
            }
        }
        return Fl_Input::handle(zdarzenie);
    }

    void draw() override {
        Fl_Input::draw();
        // Drawn after the base class, so this frame covers the border of the box: green when on,
        // grey when off.
        fl_color(wlaczone_ ? fl_rgb_color(0, 150, 0) : fl_rgb_color(70, 70, 70));
        fl_rect(x(), y(), w(), h());
    }

  private:
    // Starts on, so the form's first Wlacz(false) is a real change.
    bool wlaczone_ = true;
};

// A track bar: Page Up and Page Down move it one page step (the dialog decides how far).
class TSuwakOkna : public Fl_Slider {
  public:
    TSuwakOkna(int x, int y, int w, int h) : Fl_Slider(x, y, w, h) {}
    // Receives +1 for Page Up and -1 for Page Down; while it is empty, both keys go to Fl_Slider.
    std::function<void(int kierunek)> NaStrone;

    int handle(int zdarzenie) override {
        if (zdarzenie == FL_KEYBOARD && NaStrone) {
            if (Fl::event_key() == FL_Page_Up) {
                NaStrone(+1);
                // The key ends here, so Fl_Slider does not act on it as well.
                return 1;
            }
            if (Fl::event_key() == FL_Page_Down) {
                NaStrone(-1);
                return 1;
            }
        }
        return Fl_Slider::handle(zdarzenie);
    }
};

// Callbacks pass a change to the model, then Odswiez copies the whole model back, because one
// choice can alter several controls: the network list also switches the address field. Typing in
// the address field is the exception and skips the copy. Setting a widget's value from code does
// not run its callback in FLTK, so the refresh cannot loop.
class TForm1 : public Fl_Double_Window {
  public:
    TForm1(TOknoUstawien& model, std::string pierwszyArgument, TGraUstawa gra)
        : Fl_Double_Window(kSzerokosc, kWysokosc, kTytulOkna), model_(model),
          pierwszyArgument_(std::move(pierwszyArgument)), gra_(std::move(gra)) {
        color(FL_BLACK);
        // The window class must be set before show() to reach the window manager.
        xclass("Ustaw");

        // Fl_Double_Window's constructor opens the group, so each widget created up to end()
        // becomes a child, and the window deletes it.
        new TTytul(8, 6, 395, 75); // Image1

        // [ GRAFIKA ]
        Grupa(8, 92, 396, 122, "[ GRAFIKA ]");
        listy_[ListaTrybEkranu] = Lista(18, 106, ListaTrybEkranu);
        listy_[ListaGlebiaKolorow] = Lista(210, 106, ListaGlebiaKolorow);
        listy_[ListaRozmycie] = Lista(18, 138, ListaRozmycie);
        listy_[ListaVSync] = Lista(210, 138, ListaVSync);
        Wiersz(176, "Jasność", SuwakJasnosc);

        // [ AUDIO ]
        Grupa(8, 230, 396, 84, "[ AUDIO ]");
        Wiersz(244, "Muzyka", SuwakMuzyka);
        Wiersz(278, "Dźwięk", SuwakDzwieki);

        // [ INTERNET ]
        Grupa(8, 330, 396, 56, "[ INTERNET ]");
        listy_[ListaTrybSieci] = Lista(18, 346, ListaTrybSieci);
        // The field shares the row of the network list, which decides whether it is on.
        adres_ = new TPoleAdresu(210, 346, 184, 26); // Edit1
        adres_->box(FL_BORDER_BOX);
        adres_->color(FL_BLACK);
        adres_->selection_color(kWyborListy);
        adres_->textfont(FL_HELVETICA_BOLD);
        adres_->textsize(15);
        adres_->textcolor(kZielony);
        adres_->cursor_color(kZielony);
        adres_->tooltip("Podaj IP Gospodarza.");
        // The callback runs on each edit, so the record follows the text without waiting for Enter
        // or a loss of focus.
        adres_->when(FL_WHEN_CHANGED);
        adres_->callback([](Fl_Widget*, void* okno) { static_cast<TForm1*>(okno)->Edit1Change(); }, this);
        // Off until the first Odswiez shows what the loaded settings say.
        adres_->Wlacz(false);
        // Only the two buttons are reached with Tab; the field still takes a click.
        adres_->clear_visible_focus();

        zapisz_ = new TPrzycisk(8, 400, 194, 38, "Zapisz i graj...", TPrzycisk::Glif::Ok); // BitBtn1
        zapisz_->labelcolor(kMorski);
        zapisz_->labelfont(FL_HELVETICA_BOLD);
        zapisz_->callback([](Fl_Widget*, void* okno) { static_cast<TForm1*>(okno)->BitBtn1Click(); }, this);
        reset_ = new TPrzycisk(210, 400, 194, 38, "Reset...", TPrzycisk::Glif::Przerwij); // BitBtn2
        reset_->labelcolor(kBordowy);
        reset_->labelfont(FL_HELVETICA_BOLD);
        reset_->callback([](Fl_Widget*, void* okno) { static_cast<TForm1*>(okno)->BitBtn2Click(); }, this);

        // Closes the group, so widgets created later do not land in this window. No resizable()
        // child is named, which is what fixes the window's size.
        end();
        // Centred on the screen; a fixed size.
        position((Fl::w() - w()) / 2, (Fl::h() - h()) / 2);
    }

    // Copies the model's state onto the widgets.
    void Odswiez() {
        for (int n = 0; n < kLiczbaList; ++n) {
            const auto k = static_cast<std::size_t>(n);
            const int element = model_.Lista[k];
            if (element == kBrakWyboru) {
                // A null item shows an empty list; the cast picks the overload that takes an item
                // rather than an index.
                listy_[k]->value(static_cast<const Fl_Menu_Item*>(nullptr));
            } else {
                listy_[k]->value(element);
            }
            listy_[k]->redraw();
        }
        for (std::size_t k = 0; k < kLiczbaSuwakow; ++k) {
            suwaki_[k]->value(model_.Suwak[k]);
            // copy_label keeps a copy of its own. A plain label() would hold a pointer into a
            // string that the model rewrites when the bar moves.
            procenty_[k]->copy_label(model_.Procent[k].c_str());
        }
        adres_->Wlacz(model_.AdresWlaczony);
        // Written only when different, because setting the text also moves the cursor.
        if (model_.AdresTekst != adres_->value()) adres_->value(model_.AdresTekst.c_str());
        redraw();
    }

    // The handlers of the lists, bars and reset button end here, so the keyboard is back on the
    // save button after each of them.
    void FocusZapisz() { zapisz_->take_focus(); }

  private:
    // naglowek is kept as a pointer by the label, not copied, so it must outlive the window; the
    // callers pass literals.
    void Grupa(int x, int y, int w, int h, const char* naglowek) {
        auto* ramka = new Fl_Box(FL_ENGRAVED_FRAME, x, y, w, h, nullptr);
        ramka->color(kRamka);
        fl_font(FL_HELVETICA_BOLD, 13);
        const int szer = static_cast<int>(fl_width(naglowek)) + 10;
        // Made after the frame and therefore drawn over it: the opaque black box, from 8 pixels
        // above the edge to 8 below, cuts the gap for the caption.
        auto* etykieta = new Fl_Box(FL_FLAT_BOX, x + 10, y - 8, szer, 16, naglowek);
        etykieta->color(FL_BLACK);
        etykieta->labelcolor(kBialy);
        etykieta->labelfont(FL_HELVETICA_BOLD);
        etykieta->labelsize(13);
    }

    // Items are added in the order of ElementyListy, so the widget's index is also the model's
    // item position.
    Fl_Choice* Lista(int x, int y, int lista) {
        auto* c = new Fl_Choice(x, y, 184, 26);
        for (const auto element : ElementyListy(lista)) {
            // add() reads '/', '&' and '_' as menu syntax; our item texts have none of them.
            c->add(std::string(element).c_str());
        }
        c->color(kTloListy);
        c->textcolor(kBialy);
        c->textsize(13);
        c->selection_color(kWyborListy);
        c->clear_visible_focus();
        c->callback(
            [](Fl_Widget* w, void* okno) {
                auto* form = static_cast<TForm1*>(okno);
                form->ComboBox1Change(static_cast<Fl_Choice*>(w));
            },
            this);
        return c;
    }

    // The row stores its bar and label under the index suwak, so rows may be created in any screen
    // order: brightness comes first here but has the last index.
    void Wiersz(int y, const char* podpis, int suwak) {
        auto* napis = new Fl_Box(18, y, 70, 28, podpis);
        napis->labelcolor(kSrebrny);
        napis->labelsize(14);
        napis->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
        auto* s = new TSuwakOkna(92, y + 2, 236, 24);
        s->type(FL_HOR_NICE_SLIDER);
        s->bounds(0, kSuwakMax);
        s->step(1);
        // Matches the model's starting position; the percent label stays empty until the first
        // Odswiez.
        s->value(kSuwakMax);
        s->box(FL_FLAT_BOX);
        s->color(fl_rgb_color(52, 52, 52));
        s->selection_color(kSrebrny);
        s->clear_visible_focus();
        s->callback([](Fl_Widget*, void* okno) { static_cast<TForm1*>(okno)->TrackBarChange(); }, this);
        // The step is taken from the model's position, and the model applies the limits. The index
        // is captured by value because the callback outlives this call.
        s->NaStrone = [this, suwak](int kierunek) {
            model_.StronaSuwaka(suwak, kierunek);
            Odswiez();
            FocusZapisz();
        };
        auto* procent = new Fl_Box(334, y, 62, 28);
        procent->labelcolor(kBialy);
        procent->labelfont(FL_HELVETICA_BOLD);
        procent->labelsize(18);
        procent->align(FL_ALIGN_RIGHT | FL_ALIGN_INSIDE);
        const auto k = static_cast<std::size_t>(suwak);
        suwaki_[k] = s;
        procenty_[k] = procent;
    }

    void ComboBox1Change(Fl_Choice* lista) {
        for (int k = 0; k < kLiczbaList; ++k) {
            // The callback brings just the widget, so its index is found by comparing pointers.
            // Choosing "Tryb -> Klient" arrives as list 4, item 1, and switches the address field
            // on.
            if (listy_[static_cast<std::size_t>(k)] == lista) model_.WybierzElement(k, lista->value());
        }
        Odswiez();
        FocusZapisz();
    }

    void Edit1Change() {
        // At most 15 characters fit the field.
        std::string tekst = adres_->value();
        // Characters are counted, not bytes: a Polish letter takes two bytes in UTF-8 but one in
        // the CP1250 record.
        const int znaki = fl_utf_nb_char(reinterpret_cast<const unsigned char*>(tekst.c_str()),
                                         static_cast<int>(tekst.size()));
        if (znaki > static_cast<int>(TUstawienia::kMaxAdres)) {
            const char* p = tekst.c_str();
            const char* koniec = p + tekst.size();
            for (std::size_t n = 0; n < TUstawienia::kMaxAdres && p < koniec; ++n) {
                // Steps over one character at a time, and by at least one byte, so the loop moves
                // on even over malformed text.
                int dl = 0;
                fl_utf8decode(p, koniec, &dl);
                p += dl > 0 ? dl : 1;
            }
            tekst.resize(static_cast<std::size_t>(p - tekst.c_str()));
            adres_->value(tekst.c_str());
            // Puts the cursor behind the last kept character after the text was replaced.
            adres_->position(static_cast<int>(tekst.size()));
        }
        // No Odswiez or FocusZapisz here: the field already shows this text, and moving the focus
        // would interrupt the typing.
        model_.ZmienTekstAdresu(tekst);
    }

    void TrackBarChange() {
        for (std::size_t k = 0; k < kLiczbaSuwakow; ++k) {
            // Positions are never negative, so adding 0.5 and truncating rounds to the nearest
            // whole number: 49.6 becomes 50.
            const int pozycja = static_cast<int>(suwaki_[k]->value() + 0.5);
            // All bars share this callback; the one that moved is the one that differs from the
            // model.
            if (pozycja != model_.Suwak[k]) model_.PrzesunSuwak(static_cast<int>(k), pozycja);
        }
        Odswiez();
        FocusZapisz();
    }

    void BitBtn1Click() {
        // Uses the settings path the dialog was loaded from, so the game reads the same file that
        // is saved here.
        const TWynikZapisu wynik =
            model_.ZapiszIGraj(pierwszyArgument_, UruchomProgram, gra_.PlikUstawien, gra_.Program);
        // A failed save goes to the error stream alone, since the game is started all the same.
        if (!wynik.Zapisano)
            std::fprintf(stderr, "Ustaw: nie udało się zapisać pliku %s\n", gra_.PlikUstawien.c_str());
        // A game that is missing or cannot start is said so: closing without a word would look
        // as if the game had started.
        if (!wynik.Start.Uruchomiono) {
            std::fprintf(stderr, "Ustaw: %s\n", wynik.Start.Komunikat.c_str());
            // The message is an argument, not the format, so a "%" in a path is printed as it is.
            // fl_alert waits until the player closes it.
            fl_alert("%s", wynik.Start.Komunikat.c_str());
        }
        // Runs after a failed start too. Hiding the last window is what makes Fl::run return.
        hide();
    }

    void BitBtn2Click() {
        model_.Reset();
        Odswiez();
        FocusZapisz();
    }

    // Held by reference, so the model must outlive the form; PokazOknoUstawien declares it first.
    TOknoUstawien& model_;
    std::string pierwszyArgument_;
    TGraUstawa gra_;
    // These pointers do not own their widgets, which belong to the window as its children.
    std::array<Fl_Choice*, kLiczbaList> listy_{};
    std::array<TSuwakOkna*, kLiczbaSuwakow> suwaki_{};
    std::array<Fl_Box*, kLiczbaSuwakow> procenty_{};
    TPoleAdresu* adres_ = nullptr;
    TPrzycisk* zapisz_ = nullptr;
    TPrzycisk* reset_ = nullptr;
};

// Writes RGB rows as a PNG file.
bool ZapiszPng(std::FILE* f, int w, int h, const uchar* rgb) {
    // Built before setjmp: a libpng error jumps past normal C++ cleanup, so no object with a
    // destructor may be created after that point.
    std::vector<png_bytep> wiersze(static_cast<std::size_t>(h));
    for (std::size_t y = 0; y < wiersze.size(); ++y) {
        // Row y starts at y * 3 * w, so rows of a 412 pixel window are 1236 bytes apart. The cast
        // only satisfies libpng's type; writing does not change the pixels.
        wiersze[y] = const_cast<png_bytep>(rgb + y * 3 * static_cast<std::size_t>(w));
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // setjmp first returns 0. An error in a libpng call below comes back here with another value,
    // and the structures are freed.
    if (!info || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, wiersze.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Writes the window's picture as a PNG; false when it could not.
bool ZapiszZrzut(Fl_Window& okno, const std::string& plik) {
    // fl_read_image reads from the current window, so this one must be shown and made current
    // first.
    okno.make_current();
    // With no buffer given, FLTK allocates one with new[], which unique_ptr frees; alpha 0 asks
    // for three bytes per pixel.
    std::unique_ptr<uchar[]> rgb(fl_read_image(nullptr, 0, 0, okno.w(), okno.h()));
    if (!rgb) return false;
    std::FILE* f = std::fopen(plik.c_str(), "wb");
    if (!f) return false;
    const bool ok = ZapiszPng(f, okno.w(), okno.h(), rgb.get());
    // fclose comes first in the test, so the file is closed even when the PNG failed, and an error
    // on the final flush also counts as failure.
    return std::fclose(f) == 0 && ok;
}

} // namespace

int PokazOknoUstawien(const std::string& pierwszyArgument, const std::string& zrzutPng) {
    // The display has to be open before the form is built, because Grupa measures its captions
    // with fl_width.
    fl_open_display();
    Fl::scheme("gtk+");
    Fl_Tooltip::color(fl_rgb_color(255, 255, 225));
    fl_message_title_default(kTytulOkna);
    // The text of the button that closes an fl_alert box.
    fl_close = "Zamknij";

    // The game to start and the settings file it reads.
    TGraUstawa gra = GraIUstawienia();
    TOknoUstawien model;
    // Reads the path before gra is moved into the form on the next line.
    model.FormCreate(gra.PlikUstawien);
    TForm1 okno(model, pierwszyArgument, std::move(gra));
    model.FormActivate();
    // The form is built with default looks; this first copy shows the loaded settings before the
    // window appears.
    okno.Odswiez();
    okno.show();
    okno.FocusZapisz();

    if (!zrzutPng.empty()) {
        // Gives the window up to about a second of events, 20 turns of at most 0.05 s, to be
        // mapped and painted before its pixels are read.
        for (int i = 0; i < 20; ++i) {
            Fl::wait(0.05);
            Fl::flush();
        }
        if (!ZapiszZrzut(okno, zrzutPng)) {
            std::fprintf(stderr, "Ustaw: nie udało się zapisać zrzutu %s\n", zrzutPng.c_str());
            return 1;
        }
        return 0;
    }

    // Returns once the window is closed, by the save button or by the player.
    Fl::run();
    return 0;
}
