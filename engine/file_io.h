#pragma once
// Whole-file reading and crash-safe writing, shared by everything that touches files.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

bool FileExists(const std::string& path);

// The file's bytes, at most maxBytes of them from the start; nullopt when it cannot be opened
// or read.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path,
                                                       std::size_t maxBytes = SIZE_MAX);

// Writes to a temporary file in the same folder, flushes it to the disk and renames it over the
// old file: a crash or a full disk leaves either the old or the new content, never a mixture.
bool WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);
