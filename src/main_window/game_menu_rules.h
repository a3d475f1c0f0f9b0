#pragma once
// The rules behind the Files and preferences menus and the main timer: what a
// load, a start, a surrender and the campaign chain do to the game, and the
// supply figures of the supply view. The main window does the widget work
// around them.

#include <filesystem>
#include <optional>
#include <string>

// ---- loading and saving -----------------------------------------------------
// The file dialog's filter of Load and Save: campaign files (".vh2") are
// offered only while the Editing menu is shown.
std::string loadSaveFilter();
inline constexpr char kImportFilter[] = "Varnholt (.vh1) files|*.vh1;*.ico";

// Clears the game and reads the file into it. True when the game now holds
// the file; otherwise the game is the one from before the clear (a failed
// load changes nothing). Errors of the reader pass on, with that same promise.
bool loadStaged(const std::filesystem::path& fileName);

// After a load: the play state for a game in progress, with its regime and
// turn beside "Player:" and "Turn:", or the editing state; the status line
// says which.
void enterLoadedState();

// A play-by-e-mail game in progress resumes the turn it was saved in.
bool resumesPlayByEmail();

// A game in progress saved with passwords on, whose regime at play is a
// person with a password: only that password resumes it.
bool resumesThroughPassword();
// Hides the map and the panel and waits in the New Turn window's locked state
// until the password is given (true) or the player leaves the game, which
// closes it (false). The turn goes on as it was saved: no turn start.
bool passwordUnlocksResumedTurn();

// A player (Editing menu hidden) may not load a blocked campaign file.
bool loadRefusedToPlayer();
// A player who loads a campaign scenario that has not started plays it at once.
bool campaignStartsAtOnce();
// After a load the game screen shows, but not for a campaign that a player
// starts at once (the turn cycle brings the screen then).
bool loadShowsGameScreen();

// A campaign scenario as it begins: regime 1 is the person at the machine,
// every other regime the computer; fog of war on, fog of exploration as the
// scenario asks; the play state.
void setCampaignStart();

// ---- starting and leaving a game ------------------------------------------
// Before the setup window opens: it shows fog of war ticked.
void beforeGameSetup();
// After it: the play state when a game was set up, else the editing state
// without fog of war.
void afterGameSetup(bool started);

// What a surrender leaves for the main window to do.
enum class SurrenderOutcome {
  Ignored,      // editing state, or no person plays
  GameLost,     // the only person surrendered: the game ends
  TurnPasses,   // other people play on: the computer takes over, the turn passes
};
// Tells the surrendering player (and, by report, the other human regimes) and
// hands a regime that others still play against to the computer.
SurrenderOutcome surrender();

// ---- the main timer ---------------------------------------------------------
// A computer regime has played and its turn may end. Not in the editing state
// and not before the first turn, where ending it would dissolve a scenario's
// formations.
bool computerTurnDue(bool busy);

// What the campaign chain asks of the timer.
enum class CampaignStep { None, End, Load };
CampaignStep campaignStep();

// The next campaign file inside the scenarios folder (an entry of that name
// that is no regular file too, for the load to refuse); nullopt, after a
// message naming it, for a name that would lead out of it or that nothing in
// the folder has.
std::optional<std::filesystem::path> campaignFile(const std::string& name);

// ---- the supply view --------------------------------------------------------
// For every SHQ of the current regime, the supply its towns in reach would
// produce, into UnitSupplyPoints. The selection, the pending order's hex and
// the range overlay are as they were afterwards.
void calcSupplyFigures();
