#pragma once
// Multi-line texts of the scenario (the story, an event's story, a regime's
// introduction) as the game keeps them.

#include <string>
#include <string_view>

// A typed text as the game keeps it: every line ends in CR LF.
std::string storyText(std::string_view typed);
