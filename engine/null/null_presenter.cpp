/*
 * Each present copies the whole frame over the last and counts it.
 */
#include "engine/null/null_presenter.h"

void NullPresenter::Present(const Image& frame) {
    lastFrame_ = frame;
    ++presentCount_;
}
