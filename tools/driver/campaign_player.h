#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ink {

class Driver;
class Node;

/// Plays the campaign on by touch alone, as a fair player would: it follows the tutorial's pointer, fights, claims
/// what the result screens and pop-ups offer, spends what it earned on card packs and upgrades, keeps the cards it
/// judges best in its deck and watches at most two videos a level. It sees only the screen: the interface's nodes and
/// the units as drawn.
class CampaignPlayer {
 public:
  /// How the player plays: fairly, or as one of the two weak players that the balance is measured against.
  enum class Style {
    Fair,
    /// Before each level's own attempts it plays one fight drawing nothing, with the cards it holds there.
    DrawsNothing,
    /// Never buys, upgrades or changes the deck beyond what the lessons make it press.
    NeverImproves,
  };
  struct Attempt {
    float seconds = 0;  ///< of fight, to its result screen
    bool won = false;
  };
  struct Level {
    int level = 0;
    std::vector<Attempt> attempts;
    int videos = 0;
    /// The fight drawing nothing, when the style plays one.
    std::optional<Attempt> idle;
  };
  /// A fight that does not advance the level: a bonus boss or the event.
  struct SideFight {
    std::string kind;  ///< "bonus" or "event"
    int level = 0;     ///< the level at which it was offered
    Attempt attempt;
  };
  struct Result {
    std::vector<Level> levels;
    std::vector<SideFight> sideFights;
    /// The level at which a weak player ran out of attempts.
    std::optional<int> stoppedAt;
  };

  /// A level lost this often stops the player.
  static constexpr int kMostAttempts = 10;

  CampaignPlayer(Driver& driver, Style style) : driver(driver), style(style) {}

  /// Plays until the current level passes `lastLevel`. A fair player that runs out of attempts, or any player that
  /// finds nothing to press for a long while, is a Failure saying what is on screen.
  Result PlayTo(int lastLevel);
  /// What has been played so far, also after a Failure.
  const Result& Played() const { return result; }

 private:
  enum class Fighting { Level, Bonus, Event };

  /// One look at the screen and whatever press it calls for; false when there was nothing to press.
  bool Step();
  bool FollowLesson();
  bool Claim();
  bool InFight();
  bool Reinforce();
  bool Revive();
  void Fight();
  bool ClosePopUps();
  bool AtHome();
  bool BuyCardPacks();
  void ManageCards();
  void UpgradeAll(const std::function<std::vector<Node*>()>& views);
  void PickDeck();
  /// Presses the control if a touch reaches it.
  bool Press(std::string_view name);
  bool Press(Node& node);
  bool CanWatch() const;
  void Watched();
  Level& Current();
  /// Every pressable control, for the message of a dead end.
  static std::string WhatIsOnScreen();

  Driver& driver;
  Style style;
  Result result;
  Fighting next = Fighting::Level;
  bool managed = false;     ///< the cards have been seen to since the last fight
  bool idleFought = false;  ///< the fight drawing nothing of the current level has been played
  bool eventSeen = false;   ///< the event has been fought once, when its lesson led to it
  int fights = 0;           ///< played so far, of any kind
};

}  // namespace ink
