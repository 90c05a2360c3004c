/*
 * Turns one line of text into one action on the running game and answers it with a JSON object.
 * Execute splits the line into words, finds the first in kCommands, checks how many follow against
 * that row's bounds and passes them in a Call to the row's handler. Handlers index words without a
 * check of their own, relying on those bounds, and add members to an answer that already starts
 * with "ok". A Failure thrown on the way becomes an answer of its own with "ok" false and the
 * message. State lives in the driver and in singletons, so a line acts on what earlier lines left
 * behind.
 */
#include "driver/commands.h"

#include <charconv>
#include <iomanip>
#include <sstream>

#include "battle/fight_manager.h"
#include "battle/units/entity_base.h"
#include "battle_ui/main_canvas.h"
#include "core/localization/localization_control.h"
#include "driver/campaign_player.h"
#include "driver/driver.h"
#include "driver/fight_player.h"
#include "driver/monkey.h"
#include "platform/base/failure.h"
#include "platform/base/type_name.h"
#include "platform/host/screen.h"
#include "platform/publisher/local_publisher.h"
#include "platform/resources/json_text.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/text.h"

namespace ink {
namespace {

struct Word {
  std::string text;
  // Kept because reading strips the quotes: Set needs it to tell the string "5" from the number 5.
  bool quoted = false;
};

// The whole text has to be the number: "12x" stops before the x and fails, and so do an empty word
// and "+5".
template <class Number>
Number Parse(const std::string& text) {
  // For an int this refuses little that from_chars lets through, only -2147483648. For a float it
  // turns away 1e10, and also "inf" and "nan", which from_chars accepts; a comparison with NaN is
  // false, so it counts as out of range.
  constexpr double kLargest = 2147483647;
  Number value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  const bool inRange = std::abs(static_cast<double>(value)) <= kLargest;
  if (error != std::errc() || stop != end || !inRange) Fail("{} is not a number that fits", text);
  return value;
}

/// One command being run: the words after its name, and its answer so far.
struct Call {
  Driver& driver;
  std::vector<Word> words;
  JsonText answer;
  /// Members that a failed answer carries beside its error, as JSON.
  std::vector<std::pair<std::string, std::string>>& alsoOnFailure;

  // Index 0 is the first word after the command's name. The index is not checked here; the row's
  // fewest and most words have to cover it.
  const std::string& operator[](std::size_t index) const { return words[index].text; }
  // Reads two words, so in a drag Point(0) takes words 0 and 1 and Point(2) takes words 2 and 3.
  Vec2 Point(std::size_t index) const { return {Parse<float>((*this)[index]), Parse<float>((*this)[index + 1])}; }
  // An optional last word that was left out gives the fallback: "until NAME" waits with 30, "until
  // NAME 5" with 5.
  float Duration(std::size_t index, float fallback = 0) const {
    constexpr float kLongest = 3e7;
    const float seconds = index < words.size() ? Parse<float>((*this)[index]) : fallback;
    if (seconds < 0 || seconds > kLongest) Fail("{} is not a duration", seconds);
    return seconds;
  }
};

// A # starts a comment only where a word would start: "tap ok # note" gives two words, while "a#b"
// stays one word and a quoted "#1" is kept.
std::vector<Word> Split(std::string_view line) {
  std::istringstream stream{std::string(line)};
  std::vector<Word> words;
  while (stream >> std::ws && !stream.eof() && stream.peek() != '#') {
    Word& word = words.emplace_back();
    // Has to be looked at before the read below, which consumes the opening quote. Without a
    // quote, std::quoted reads up to the next white space.
    word.quoted = stream.peek() == '"';
    stream >> std::quoted(word.text);
  }
  return words;
}

// The way the value is written picks its stored type: "5" in quotes is a string, 5.0 a float and 5
// an int. Since only a point marks a float, 1e3 is parsed as an int and fails.
void Set(Call& call) {
  KeyValueStore& store = KeyValueStore::Instance();
  if (call.words[1].quoted) return store.SetString(call[0], call[1]);
  if (call[1].find('.') != std::string::npos) return store.SetFloat(call[0], Parse<float>(call[1]));
  store.SetInt(call[0], Parse<int>(call[1]));
}

void Get(Call& call) {
  // A null pointer is fine for the three get_if calls, which then yield null as well, so an absent
  // key is answered with a JSON null.
  const SavedValue* value = KeyValueStore::Instance().Find(call[0]);
  std::string json = "null";
  if (const auto* text = std::get_if<std::string>(value)) json = JsonText::Quote(*text);
  if (const auto* whole = std::get_if<int>(value)) json = std::to_string(*whole);
  if (const auto* real = std::get_if<float>(value)) json = fmt::format("{}", *real);
  call.answer.Raw("value", json);
}

void Tap(Call& call) { call.words.size() == 1 ? call.driver.Tap(call[0]) : call.driver.Tap(call.Point(0)); }

void Type(Call& call) {
  std::string text;
  // Words are joined by single spaces, so a run of spaces survives only inside quotes.
  for (const Word& word : call.words) text += (text.empty() ? "" : " ") + word.text;
  call.driver.Type(text);
}

void Video(Call& call) {
  // The position in this list is cast to LocalPublisher::VideoMode, so the order must stay that of
  // the enum: "fail" is sent as 2.
  constexpr std::string_view kModes[] = {"manual", "watch", "fail", "none"};
  const auto* mode = std::ranges::find(kModes, call[0]);
  if (mode == std::end(kModes)) Fail("expected watch, fail, none or manual");
  call.driver.GetGame().GetPublisher().videoMode = static_cast<LocalPublisher::VideoMode>(mode - kModes);
}

void Language(Call& call) {
  const std::optional<LanguageCode> language = LanguageFromTag(call[0]);
  if (!language) Fail("there is no language {}", call[0]);
  LocalizationControl::Instance().SetLanguage(*language);
}

std::string Describe(Node& node) {
  const Area area = Canvas::ScreenArea(node);
  // Screen areas measure y upwards from the bottom, while the answer gives the rectangle's top
  // from the upper edge: on a screen 1000 high, an area whose max.y is 900 has its top at 100.
  const float top = static_cast<float>(Screen::Instance().size.y) - area.max.y;
  JsonText json;
  json.Text("path", node.Path());
  json.Raw("rect", fmt::format("[{:.1f},{:.1f},{:.1f},{:.1f}]", area.min.x, top, area.Size().x, area.Size().y));
  if (const Text* text = node.Get<Text>()) json.Text("text", text->text).Flag("overflow", text->Overflows());
  if (const Image* image = node.Get<Image>()) {
    if (image->sprite) json.Text("sprite", image->sprite.Path());
    if (image->fill != Image::Fill::Whole) json.Number("fill", image->fillAmount);
  }
  // Present only on a node that takes presses itself, so a label whose press goes to its button
  // lacks the member. False means that the node takes presses but no touch reaches it now.
  if (PointerRouter::PressTargetOf(&node) == &node) json.Flag("pressable", Driver::PressPoint(node).has_value());
  return json.Done();
}

void Ui(Call& call) {
  std::vector<std::string> nodes;
  for (Node* root : Scene::Instance().Roots()) {
    root->Visit([&nodes](Node& node) {
      // Leaves out hidden nodes and those outside a canvas, such as units of the battle, which
      // World lists instead.
      const bool shown = node.IsActiveInHierarchy() && node.FindRect() != nullptr && Canvas::RootOf(node) != nullptr;
      if (shown) nodes.push_back(Describe(node));
    });
  }
  call.answer.Raw("nodes", JsonText::List(nodes));
}

std::string DescribeFight() {
  const FightManager& fight = FightManager::Instance();
  JsonText json;
  json.Number("waveCount", fight.waveCount).Number("waveMaxCount", fight.waveMaxCount);
  json.Number("waveShowCount", fight.waveShowCount).Flag("isFightStart", fight.isFightStart);
  json.Flag("isPau", fight.isPau).Number("CoinValue", fight.CoinValue).Number("coinCountTime", fight.coinCountTime);
  json.Flag("isFightEvent", fight.isFightEvent).Flag("isFightBouns", fight.isFightBouns);
  json.Flag("isRevive", fight.isRevive).Flag("isIronCurtain", fight.isIronCurtain).Flag("isBouns", fight.isBouns);
  json.Number("bonusLevelId", fight.bonusLevelId);
  return json.Done();
}

std::string Describe(const EntityBase& unit) {
  // Both lists are indexed by the enum's number, so they must follow the order and length of the
  // enums: side 1 prints "team", state 3 "dead".
  constexpr const char* kSides[] = {"enemy", "team"};
  constexpr const char* kStates[] = {"idle", "move", "attack", "dead", "blow", "inAir"};
  const Vec3 position = unit.GetNode().Position();
  JsonText json;
  json.Text("class", TypeName(typeid(unit))).Number("id", unit.id);
  json.Text("side", kSides[static_cast<int>(unit.entitySide)]);
  json.Text("state", kStates[static_cast<int>(unit.StateType())]);
  json.Number("hp", unit.hpValue).Number("maxHp", unit.maxHpValue);
  json.Raw("pos", fmt::format("[{:.2f},{:.2f},{:.2f}]", position.x, position.y, position.z));
  return json.Done();
}

void World(Call& call) {
  const Scene& scene = Scene::Instance();
  call.answer.Text("scene", scene.ActiveName()).Number("timeScale", Time::Scale()).Number("nodes", scene.NodeCount());
  // Without a main canvas the "ink" member is missing rather than 0.
  if (const Ref<MainCanvas> canvas = MainCanvas::Instance()) call.answer.Number("ink", canvas->RestInk);
  call.answer.Raw("fight", DescribeFight());
  std::vector<std::string> units;
  for (Node* root : scene.Roots()) {
    root->Visit([&units](Node& node) {
      const auto* unit = node.Get<EntityBase>();
      if (unit != nullptr && node.IsActiveInHierarchy()) units.push_back(Describe(*unit));
    });
  }
  call.answer.Raw("units", JsonText::List(units));
}

void Fight(Call& call) {
  FightPlayer player(call.driver);
  const FightPlayer::Result result = call.words.empty() ? player.Play() : player.PlayFor(call.Duration(0));
  // A fight still going when the given seconds run out has no "won" member, which keeps it apart
  // from a lost one.
  if (result.over) call.answer.Flag("won", result.won);
  call.answer.Number("seconds", result.seconds);
}

std::string DescribeAttempt(const CampaignPlayer::Attempt& attempt) {
  return JsonText().Flag("won", attempt.won).Number("seconds", attempt.seconds).Done();
}

void Campaign(Call& call) {
  constexpr std::pair<std::string_view, CampaignPlayer::Style> kStyles[] = {
      {"fair", CampaignPlayer::Style::Fair},
      {"idle", CampaignPlayer::Style::DrawsNothing},
      {"stubborn", CampaignPlayer::Style::NeverImproves}};
  const std::string style = call.words.size() > 1 ? call[1] : "fair";
  const auto* chosen = std::ranges::find(kStyles, style, &std::pair<std::string_view, CampaignPlayer::Style>::first);
  if (chosen == std::end(kStyles)) Fail("expected fair, idle or stubborn");
  CampaignPlayer player(call.driver, chosen->second);
  // Shared by success and failure, which differ only in where the members go. It reads Played()
  // instead of the value PlayTo returns, because a throw leaves no return value.
  const auto describe = [&player](auto&& write) {
    const CampaignPlayer::Result& result = player.Played();
    std::vector<std::string> levels;
    for (const CampaignPlayer::Level& level : result.levels) {
      std::vector<std::string> tries;
      for (const CampaignPlayer::Attempt& attempt : level.attempts) tries.push_back(DescribeAttempt(attempt));
      JsonText json;
      json.Number("level", level.level).Number("attempts", static_cast<int>(level.attempts.size()));
      // The time of the winning fight alone: attempts of 40 s lost and 55 s won give "attempts" 2
      // and "seconds" 55. A level not won yet has no "seconds", though "tries" still lists its
      // fights.
      if (!level.attempts.empty() && level.attempts.back().won) json.Number("seconds", level.attempts.back().seconds);
      json.Raw("tries", JsonText::List(tries)).Number("videos", level.videos);
      // The fight without drawing stands apart and is not counted in "attempts".
      if (level.idle) json.Raw("idle", DescribeAttempt(*level.idle));
      levels.push_back(json.Done());
    }
    std::vector<std::string> sideFights;
    for (const CampaignPlayer::SideFight& fight : result.sideFights) {
      JsonText json;
      json.Text("kind", fight.kind).Number("level", fight.level).Flag("won", fight.attempt.won);
      sideFights.push_back(json.Number("seconds", fight.attempt.seconds).Done());
    }
    write("levels", JsonText::List(levels));
    write("sideFights", JsonText::List(sideFights));
    if (result.stoppedAt) write("stoppedAt", std::to_string(*result.stoppedAt));
  };
  try {
    player.PlayTo(Parse<int>(call[0]));
  } catch (const Failure&) {
    // Members written to call.answer would be lost here, as Execute builds a new answer for a
    // Failure. Through alsoOnFailure the levels played so far still reach the caller.
    describe([&call](std::string_view key, std::string json) { call.alsoOnFailure.emplace_back(key, json); });
    throw;
  }
  describe([&call](std::string_view key, const std::string& json) { call.answer.Raw(key, json); });
}

void MonkeyAbout(Call& call) {
  constexpr int kMost = 10'000'000;
  const int count = Parse<int>(call[0]);
  if (count < 0 || count > kMost) Fail("{} is not a count of actions", count);
  const Monkey::Result result = Monkey(call.driver, call.driver.NextSeed()).Play(count);
  call.answer.Number("actions", result.actions).Number("presses", result.presses);
  call.answer.Number("strokes", result.strokes).Number("fights", result.fights);
}

void Events(Call& call) {
  std::vector<std::string> events;
  for (const Driver::Event& event : call.driver.TakeEvents()) {
    JsonText attributes;
    for (const auto& [key, value] : event.attributes) attributes.Text(key, value);
    JsonText json;
    json.Text("kind", event.kind).Text("name", event.name);
    // Empty attributes and an empty level are left out, so a reader has to take a missing member
    // as empty.
    if (!event.attributes.empty()) json.Raw("attributes", attributes.Done());
    if (!event.level.empty()) json.Text("level", event.level);
    events.push_back(json.Done());
  }
  call.answer.Raw("events", JsonText::List(events));
}

// The bounds count the words after the name, and the arguments text serves only the usage message.
// Because run is a plain function pointer, a lambda in the table cannot capture anything.
struct Command {
  std::string_view name;
  std::string_view arguments;
  std::size_t fewest;
  std::size_t most;
  void (*run)(Call&);
};

// Names are matched exactly. A row's bounds must agree with what its handler reads: "drag" needs 4
// words for its two points and allows a fifth, which Duration(4, 0.5F) replaces when it is absent.
constexpr Command kCommands[] = {
    {"set", "KEY VALUE", 2, 2, Set},
    {"get", "KEY", 1, 1, Get},
    {"finish-lessons", "", 0, 0, [](Call&) { Driver::FinishLessons(); }},
    {"wait", "SECONDS", 1, 1, [](Call& call) { call.driver.Wait(call.Duration(0)); }},
    {"until", "NAME [SECONDS]", 1, 2, [](Call& call) { call.driver.Until(call[0], call.Duration(1, 30)); }},
    {"boot", "", 0, 0, [](Call& call) { call.driver.Boot(); }},
    {"tap", "NAME | X Y", 1, 2, Tap},
    {"drag", "X1 Y1 X2 Y2 [SECONDS]", 4, 5,
     [](Call& call) { call.driver.Drag(call.Point(0), call.Point(2), call.Duration(4, 0.5F)); }},
    {"hold", "X1 Y1 X2 Y2 [SECONDS]", 4, 5,
     [](Call& call) { call.driver.Drag(call.Point(0), call.Point(2), call.Duration(4, 0.5F), false); }},
    {"lift", "", 0, 0, [](Call& call) { call.driver.Lift(); }},
    {"reveal", "NAME", 1, 1, [](Call& call) { call.driver.Reveal(call[0]); }},
    {"back", "", 0, 0, [](Call& call) { call.driver.Back(); }},
    {"type", "TEXT", 1, SIZE_MAX, Type},
    {"away", "SECONDS", 1, 1, [](Call& call) { call.driver.Away(call.Duration(0)); }},
    {"video", "watch | fail | none | manual", 1, 1, Video},
    {"open", "PATH", 1, 1, [](Call& call) { call.driver.Open(call[0]); }},
    {"language", "CODE", 1, 1, Language},
    {"ui", "", 0, 0, Ui},
    {"world", "", 0, 0, World},
    {"events", "", 0, 0, Events},
    {"fight", "[SECONDS]", 0, 1, Fight},
    {"campaign", "LEVEL [fair | idle | stubborn]", 1, 2, Campaign},
    {"monkey", "COUNT", 1, 1, MonkeyAbout},
    {"shot", "FILE.png", 1, 1, [](Call& call) { call.driver.Shot(call[0]); }},
};

}  // namespace

// A blank line or one holding just a comment yields nullopt, not an answer. Exceptions other than
// Failure pass through to the caller.
std::optional<Answer> Execute(Driver& driver, std::string_view line) {
  const std::vector<Word> words = Split(line);
  if (words.empty()) return std::nullopt;
  // Declared outside the try block because the Call is destroyed while a Failure unwinds; it holds
  // only a reference to this list, which the catch block still reads.
  std::vector<std::pair<std::string, std::string>> alsoOnFailure;
  try {
    const auto* command = std::ranges::find(kCommands, words[0].text, &Command::name);
    if (command == std::end(kCommands)) Fail("there is no command {}", words[0].text);
    Call call{driver, {words.begin() + 1, words.end()}, {}, alsoOnFailure};
    if (call.words.size() < command->fewest || call.words.size() > command->most) {
      Fail("usage: {} {}", command->name, command->arguments);
    }
    // Written before the handler runs so that "ok" comes first. If the handler then fails, this
    // answer is dropped whole, and a true "ok" never stands beside an error.
    call.answer.Flag("ok", true);
    command->run(call);
    return Answer{true, call.answer.Done()};
  } catch (const Failure& failure) {
    JsonText answer;
    answer.Flag("ok", false).Text("error", failure.what());
    for (const auto& [key, json] : alsoOnFailure) answer.Raw(key, json);
    return Answer{false, answer.Done()};
  }
}

}  // namespace ink
