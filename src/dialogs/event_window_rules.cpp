/*
 * Prepares what the event window shows for one event and records its answer. DoShowEvent resets
 * every field. choiceClick applies the chosen answer to the event held in form19glob and sets
 * form19key, which the window's wait polls. finish then passes on a load-file event's next
 * campaign file.
 */
#include "dialogs/event_window_rules.h"

#include "state/game_state.h"
#include "turn/scenario_events.h"

void EventWindowRules::DoShowEvent(int32_t e) {
  // An index out of range becomes 0 and shows as a plain event with no story or picture.
  event = (e >= 1 && e <= kMaxEvents) ? e : 0;
  form19glob = 0;
  choiceVisible.fill(false);
  choiceCaption.fill(std::string());

  if (event > 0 && game.EventType[event] == kEventChoice) {
    Command1Visible = false;
    form19glob = event;
    bool any = false;
    for (int c = 1; c <= kEventChoiceButtons; ++c) {
      const std::string& text = game.EventString[event][c];
      // Answer texts of fewer than two characters stay hidden.
      if (text.size() > 1) {
        choiceCaption[c] = text;
        choiceVisible[c] = true;
        any = true;
      }
    }
    // Without a single answer the window would have no way to close.
    if (!any) Command1Visible = true;
    heightTwips = kEventWindowChoiceHeight;
  } else {
    Command1Visible = true;
    heightTwips = kEventWindowPlainHeight;
  }

  form19key = false;
  const int32_t s = event > 0 ? game.EventSprite[event] : 0;
  sprite = (s >= 1 && s <= kMaxSprites) ? s : 0;
  story = event > 0 ? game.EventStory[event] : std::string();
}

void EventWindowRules::Command1_Click() { form19key = true; }

void EventWindowRules::choiceClick(int c) {
  applyEventChoice(form19glob, c);
  form19key = true;
}

void EventWindowRules::finish() {
  if (event > 0 && game.EventType[event] == kEventLoadFile) game.CampaignNextFile = game.EventString[event][1];
  form19key = false;
}
