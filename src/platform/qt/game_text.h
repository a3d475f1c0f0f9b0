#pragma once

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

// Game texts are Windows-1252 bytes; widgets want QString. Convert only here,
// where a text enters or leaves a window.
QString fromGameText(std::string_view bytes);
std::string toGameText(const QString& text);

// A game text as a button's caption: its "&" shows as itself instead of
// marking a shortcut key. Captions the design writes with "&&" are set as they stand.
QString buttonCaption(std::string_view bytes);

// File names as the file system spells them.
std::filesystem::path pathFromQt(const QString& path);
QString pathToQt(const std::filesystem::path& path);
