/*
 * Prepares the New Turn window's content from the global game state and carries out its buttons,
 * with no widget code. doNewTurnForm resets the flags and fills the captions, labels and three
 * lists for CurrentRegime. Command2_Click and passcorrect handle the password step, and
 * Command1_Click, Command3_Click and leaveGame set form6key to answer the window. afterClose shows
 * reminders once the window has gone. form6pass, form6key and TEMPCODE are shared across these
 * calls, so doNewTurnForm must run first for each turn.
 */
#include "dialogs/new_turn_rules.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "dialogs/password_hash.h"
#include "platform/frontend.h"
#include "platform/numbers.h"
#include "scenario_file/save_game.h"
#include "state/bounds.h"
#include "state/game_state.h"
#include "state/reports.h"

namespace {

// Indexed by unit class from 1 to kMaxClasses; slot 0 is never read because fillClassList starts
// at 1.
constexpr std::array<std::string_view, kMaxClasses + 1> kClassLabels = {
    "",          "Infantry: ",  "Trucks: ",   "Artillery: ", "Armour: ",       "Warships: ", "Cargoships: ",
    "Carriers: ", "Subs: ",     "Fighters: ", "Transporters: ", "Bombers: ", "Rockets: "};

std::string regimeName(int32_t r) {
  return isRegimeIndex(r) ? game.RegimeName[r] : std::string();
}

// The address the saved game goes to: the first human regime from the
// current one on.
std::string pbemAddress() {
  // The walk visits at most count regimes, starting at CurrentRegime and wrapping past count back
  // to 1: with count 4 and current regime 3 it tries 3, 4, 1, 2. If no human regime is found, the
  // address is empty.
  const int32_t count = std::min(game.RegimeCount, kMaxRegimeIndex);
  int32_t r = game.CurrentRegime;
  for (int32_t i = 0; i < count; ++i) {
    if (isRegime(r) && game.RegimeAI[r] == 0) return game.RegimeEmail[r];
    r = r >= count ? 1 : r + 1;
  }
  return std::string();
}

// Adds one "Label: n" row for each class with a positive count, in class order; classes at zero or
// below are left out, so the list can end up empty.
void fillClassList(std::vector<std::string>& list, const Table<int32_t, kMaxClasses>& counts) {
  for (int k = 1; k <= kMaxClasses; ++k)
    if (counts[k] > 0) list.push_back(std::string(kClassLabels[k]) + numberText(counts[k]));
}

bool passwordMatches(const std::string& typed) {
  return checkPassword(typed, game.RegimePassword[game.CurrentRegime]);
}

// The first turn sets the password. A regime that has one already (a game
// saved in its first turn and loaded again) must give it, or anyone at the
// machine could set a new one and play that regime.
bool setsPassword() { return game.Turn == 1 && game.RegimePassword[game.CurrentRegime].empty(); }

}  // namespace

void NewTurnRules::doNewTurnForm() {
  const int32_t r = game.CurrentRegime;
  const std::string name = regimeName(r);
  // Every flag is reset here, so nothing from the previous regime's window carries over; without
  // passwords the player counts as logged in from the start.
  TEMPCODE = 0;
  form6pass = false;
  game.ExitGameRequested = false;
  form6key = false;
  if (game.UsePasswords == 0) form6pass = true;

  Command1Caption = "Start turn " + plainNumberText(game.Turn);
  caption = name;
  briefingVisible = form6pass;

  if (game.UsePasswords == 0) {
    passwordVisible = false;
    Command1Visible = true;
  } else {
    passwordVisible = true;
    Text1.clear();
    Command1Visible = false;
    // Command2_Click chooses between setting and checking with the same test, so the caption
    // matches what the press does.
    Command2Caption = setsPassword() ? "Set this as your password" : "Log in";
  }

  if (game.PlayByEmail == 1) {
    Command3Visible = true;
    Command3Address = pbemAddress();
    Command3Caption = "Save PBEM & Exit this game(Dont forget to mail it to " + Command3Address + ")";
  } else {
    Command3Visible = false;
  }

  const std::string turn = plainNumberText(game.Turn);
  const std::string endPop = plainNumberText(game.GameEndPop);
  if (game.GameWinner == 0) {
    Label7 = name + " TURN " + turn;
    Label3 = name + " you are ready to start turn " + turn + " at your command. " + "The Victory condition is " +
             endPop + " population under your control. " + "You control " + plainNumberText(game.CurrentRegimePop) +
             " population.";
  } else if (game.GameWinner == r) {
    Label7 = "YOU WON THE GAME";
    if (game.GameWinnerPop > 0)
      Label3 = "VICTORY. You are Victorious! You control " + plainNumberText(game.GameWinnerPop) + " population. " +
               "The Victory condition was " + endPop + " population under your control.";
    else
      Label3 = "VICTORY. You are victorious!";
  } else {
    Label7 = "YOU LOST THE GAME";
    const std::string winner = regimeName(game.GameWinner);
    if (game.GameWinnerPop > 0)
      Label3 = "DEFEAT. " + winner + " has won the game. They control " + plainNumberText(game.GameWinnerPop) +
               " population. " + "The Victory condition was " + endPop + " population under your control.";
    else
      Label3 = "DEFEAT. " + winner + " has won the game.";
  }

  List1.clear();
  List2.clear();
  List3.clear();
  int news = 0;
  for (int i = 1; i <= kMaxReports; ++i) {
    const int32_t kind = game.ReportKind[r][i];
    // Only lost-formation reports and kinds above 900 count as news; all other reports are
    // skipped.
    if (kind != kReportLostFormation && kind <= 900) continue;
    List1.push_back(game.ReportText[r][i]);
    // When several such reports exist, the later one in the table decides, since TEMPCODE is
    // simply overwritten.
    if (kind == kReportHumanResigned) TEMPCODE = kReportHumanResigned;
    if (kind == kReportLastHumanSurrendered) TEMPCODE = kReportLastHumanSurrendered;
    ++news;
  }
  fillClassList(List2, game.RegimeLosses[r]);
  fillClassList(List3, game.RegimeKills[r]);
  // An empty list shows a single "None" row rather than nothing.
  if (news == 0) List1.push_back("None");
  if (List2.empty()) List2.push_back("None");
  if (List3.empty()) List3.push_back("None");

  Text2 = game.RegimeIntroText[r];
}

void NewTurnRules::Command2_Click() {
  std::string& stored = game.RegimePassword[game.CurrentRegime];
  // Setting a first-turn password and logging in both go on to passcorrect; a wrong password
  // leaves every flag as it was, so the player can try again.
  if (setsPassword()) {
    stored = hashPassword(Text1);
  } else if (passwordMatches(Text1)) {
    // A password kept as typed by an older file is hashed from now on.
    if (!isPasswordHash(stored)) stored = hashPassword(Text1);
  } else {
    frontend().message("Wrong Password");
    return;
  }
  passcorrect();
  // Once the player is logged in, the PBEM save-and-exit button is hidden.
  Command3Visible = false;
}

void NewTurnRules::passcorrect() {
  briefingVisible = true;
  form6pass = true;
  passwordVisible = false;
  Command1Visible = true;
}

void NewTurnRules::Command1_Click() {
  // The typed password is checked again here, since Text1 still holds it after login; without
  // passwords any press starts the turn.
  if (game.UsePasswords == 0 || passwordMatches(Text1))
    form6key = true;
  else
    frontend().message("Wrong Password");
}

void NewTurnRules::Command3_Click() {
  // A game that is not on disk is not left: the player stays to try again.
  if (!saveGame()) return;
  form6key = true;
  game.ExitGameRequested = true;
}

void NewTurnRules::Command4_Click() {
  if (!frontend().askYesNo("Are you sure you want to Quit?", "Quit game")) return;
  leaveGame();
}

void NewTurnRules::leaveGame() {
  form6key = true;
  game.ExitGameRequested = true;
}

void NewTurnRules::afterClose() {
  // Nothing is shown to a player who never got past the password step, including one who left the
  // game from the password screen.
  if (!form6pass) return;
  // The surrender note is skipped when this regime has already been declared the winner.
  if (TEMPCODE == kReportLastHumanSurrendered && game.GameWinner != game.CurrentRegime)
    frontend().message(
        "The last human player has surrendered. Technicaly you have not attained the Victory Condition yet, but you "
        "may consider this a victory because your last human opponent deemed you the winner.");
  if (TEMPCODE == kReportHumanResigned)
    frontend().message(
        "Just a reminder that a human player has resigned. But at least one other, next to you is left. However this "
        "is an important step towards your victory.");
}
