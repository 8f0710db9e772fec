/*
 * Carries out text commands on a running game and reports how each went. Run takes one line,
 * Dispatch finds the handler by the first word, and the handler reads its arguments from the same
 * Words, front to back, before it acts through the hand, the game or the monkey. Handlers return
 * nothing and report trouble by throwing, which Run turns into an answer.
 */
#include "tests/drive/Driver.h"

#include <fmt/format.h>

#include "platform/Files.h"
#include "tests/drive/Report.h"
#include "tests/drive/Target.h"

namespace Drive {

using Engine::Value;
using Engine::Vec2;

namespace {

// Used when a drag names no time of its own.
constexpr double DragSeconds = 0.5;

// Looks a word up among the allowed ones. For an unknown word the error lists them all in
// alphabetical order, as the map keeps them: "expected one of off, on, not 'maybe'".
template <class T>
T Choose(const std::string& word, const std::map<std::string, T>& choices) {
    if (const auto found = choices.find(word); found != choices.end()) return found->second;
    std::vector<std::string> names;
    names.reserve(choices.size());
    for (const auto& choice : choices) names.push_back(choice.first);
    throw Failure(fmt::format("expected one of {}, not '{}'", fmt::join(names, ", "), word));
}

}  // namespace

// Blank lines and lines that begin with # are not commands, so a script may contain both.
bool Driver::IsCommand(std::string_view line) {
    Words words(line);
    return !words.IsEmpty() && !words.Rest("").starts_with('#');
}

Value Driver::Run(std::string_view command) {
    Value answer = Value::Map();
    // Set before the command runs, so that a handler that returns normally needs to report
    // nothing. A failure overwrites it and adds the reason.
    answer.Set("ok", true);
    try {
        // Any standard exception ends here, so a failed command does not stop the caller from
        // running the next one.
        Dispatch(Words(command), answer);
    } catch (const std::exception& error) {
        answer.Set("ok", false);
        answer.Set("error", error.what());
    }
    return answer;
}

void Driver::Dispatch(Words words, Value& answer) {
    static const std::map<std::string, void (Driver::*)(Words&)> commands = {
        {"tap", &Driver::Tap},     {"hold", &Driver::Hold},       {"drag", &Driver::Drag},
        {"pinch", &Driver::Pinch}, {"type", &Driver::Type},       {"back", &Driver::Back},
        {"wait", &Driver::Wait},   {"until", &Driver::Until},     {"expect", &Driver::Expect},
        {"shot", &Driver::Shot},   {"service", &Driver::Service}, {"monkey", &Driver::LetMonkeyPlay}};
    const std::string name = words.Next("a command");
    // Kept out of the table because it writes into the answer, which the other handlers are not
    // given.
    if (name == "dump") {
        words.ExpectEnd();
        return DumpState(answer, _game.Device().recording);
    }
    // Checked first so that a mistyped name is reported by that name and not by the map's own
    // exception.
    if (!commands.contains(name)) throw Failure("'" + name + "' is no command");
    (this->*commands.at(name))(words);
}

void Driver::Tap(Words& words) {
    // The whole rest of the line is the target here. Commands with further arguments take a single
    // word for it instead.
    _hand.Tap(_hand.Reach(Target(words.Rest("a target"))));
}

void Driver::Hold(Words& words) {
    const Target target(words.Next("a target"));
    const double seconds = words.Number("seconds");
    words.ExpectEnd();
    _hand.Hold(_hand.Reach(target), seconds);
}

void Driver::Drag(Words& words) {
    // Declarators are evaluated from left to right, so the first word is the start and the second
    // the end.
    const Target from(words.Next("a target")), to(words.Next("a second target"));
    const double seconds = words.IsEmpty() ? DragSeconds : words.Number("seconds");
    words.ExpectEnd();
    // Reached in a statement of its own, as the order of evaluation among the arguments of one
    // call is not fixed. The end is thus always looked up before the start.
    const Vec2 end = _hand.Reach(to);
    _hand.Drag(_hand.Reach(from), end, seconds);
}

void Driver::Pinch(Words& words) {
    const Target target(words.Next("a target"));
    const double factor = words.Number("a factor");
    words.ExpectEnd();
    _hand.Pinch(_hand.Reach(target), float(factor));
}

void Driver::Type(Words& words) {
    _hand.Type(words.Rest("a text"));
}

void Driver::Back(Words& words) {
    words.ExpectEnd();
    _hand.PressBack();
}

void Driver::Wait(Words& words) {
    const double seconds = words.Number("seconds");
    words.ExpectEnd();
    _game.Wait(seconds);
}

void Driver::Until(Words& words) {
    const Condition condition(words, _game.Device().recording);
    // The condition is parsed once and tested again while the game runs; its text tells WaitUntil
    // what is being waited for.
    _game.WaitUntil(words.Rest("a condition"), [&] { return condition.Holds(); });
}

void Driver::Expect(Words& words) {
    // Tests the condition once, as things stand now, without letting the game run on.
    if (!Condition(words, _game.Device().recording).Holds()) throw Failure("expected " + words.Rest("a condition"));
}

std::filesystem::path Driver::ShotsFolder() {
    return Platform::Files::ProgramFolder() / "shots";
}

void Driver::Shot(Words& words) {
    const std::filesystem::path file = words.Rest("a file");
    // A relative name is placed in the shots folder beside the program, whatever the working
    // directory is.
    _game.SaveScreenshot(file.is_absolute() ? file : ShotsFolder() / file);
}

void Driver::Service(Words& words) {
    using Ad = Testing::Recording::AdAnswer;
    using Platform::Permission;
    Testing::Recording& services = _game.Device().recording;
    // Sets how a service will answer from now on. The first word is the service and all that
    // follows is the answer, so a path with spaces stays whole.
    const std::string service = words.Next("a service"), answer = words.Rest("how it answers");
    if (service == "picker") {
        // The word cancel stands for a player who picks nothing. Anything else is a path, made
        // absolute from the working directory.
        services.pickedFile =
            answer == "cancel" ? std::nullopt : std::optional(std::filesystem::absolute(answer).string());
    } else if (service == "portal") {
        services.portal = Choose<bool>(answer, {{"on", true}, {"off", false}});
    } else if (service == "ad") {
        services.ad = Choose<Ad>(answer, {{"reward", Ad::Reward}, {"close", Ad::Close}, {"fail", Ad::Fail}});
    } else if (service == "network") {
        services.online = Choose<bool>(answer, {{"on", true}, {"off", false}});
    } else if (service == "permission") {
        services.permission = Choose<Permission>(answer, {{"granted", Permission::Granted},
                                                          {"denied", Permission::Denied},
                                                          {"never", Permission::DeniedAndDontAsk}});
    } else if (service == "signin") {
        services.signInWorks = Choose<bool>(answer, {{"ok", true}, {"fail", false}});
    } else {
        throw Failure("'" + service + "' is no service");
    }
}

void Driver::LetMonkeyPlay(Words& words) {
    const double count = words.Number("a count");
    words.ExpectEnd();
    // The count is compared as a fraction, so 2.5 gives three actions, and zero or less gives
    // none.
    for (int done = 0; done < count; done++) {
        try {
            _monkey.Act();
        } catch (const Failure& failure) {
            // Adds the number of the action, counted from 1, and ends the run there. Other
            // exceptions pass on to Run without it.
            throw Failure(fmt::format("action {}: {}", done + 1, failure.what()));
        }
    }
}

}  // namespace Drive
