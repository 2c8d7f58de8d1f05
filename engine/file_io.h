#pragma once
// Whole-file reading and crash-safe writing, shared by everything that touches files.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

bool FileExists(const std::string& path);

// The file's bytes, at most maxBytes of them from the start; nullopt when it cannot be opened
// or read, or is not a regular file (a pipe, a device or a folder of that name).
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path,
                                                       std::size_t maxBytes = SIZE_MAX);

// Writes to a temporary file in the same folder, flushes it to the disk and renames it over the
// old file: a crash or a full disk leaves either the old or the new content, never a mixture.
bool WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

// The name of the file that a temporary of WriteFileAtomically ("<name>.tmp-XXXXXX", six letters
// or digits) was made for; empty when the name is not such a temporary.
std::string AtomicTargetOf(std::string_view fileName);

// A process killed while writing leaves its temporary behind. Removes from the folder (not its
// subfolders) the temporaries whose target name `ours` accepts and that were last changed before
// `before`; a younger one may belong to a writer that is still at work. Returns how many went.
int RemoveStaleTemporaries(const std::string& folder, const std::function<bool(std::string_view)>& ours,
                           std::chrono::system_clock::time_point before);

// When the running process started (the current time when the system does not say).
std::chrono::system_clock::time_point ProcessStartTime();
