#pragma once
// Texts typed into the editor as the game keeps them: what a save and a load
// give back, so that what the editor shows is what the scenario holds.

#include <string>
#include <string_view>

// A multi-line text (the story, an event's story, a regime's introduction):
// every line ends in CR LF, a typed "//x//" is the line break the file reads
// it as, and it holds at most what the file keeps of a story.
std::string storyText(std::string_view typed);

// A name or other one-line text of the file: without its leading blanks and
// at most as long as the file keeps a name.
std::string nameText(std::string_view typed);
