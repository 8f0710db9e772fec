/*
 * Parses motions from YAML into tracks of timed keys. ReadMotions hands each entry to a Reader,
 * which turns every key into a Pose of optional parts and appends the parts that are set to their
 * own tracks. Poses, arms and hands may be given by name; these are looked up in the doll's own
 * file first and then in the shared one, and can build on one another. Unknown keys are refused,
 * so that a misspelt one cannot pass unnoticed.
 */
#include "bake/motions/MotionReader.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <stdexcept>

namespace Bake::Motions {
namespace {

// In the order of the Channel enumerators, since names, pose parts and tracks are matched by
// index.
const std::array<std::string, kChannelCount> kChannelNames = {"hips", "pelvis", "chest", "head",
                                                              "spin", "footL",  "footR"};
const std::array<std::string, 2> kArmNames = {"armL", "armR"};

/// The tracks that one key sets.
struct Pose {
    // An empty part adds no key to its track, so one key can move the head while the other tracks
    // run on undisturbed.
    std::array<std::optional<Numbers>, kChannelCount> channels;
    std::array<std::optional<ArmPose>, 2> arms;

    std::optional<Numbers>& operator[](Channel channel) { return channels[size_t(channel)]; }
};

[[noreturn]] void Fail(const YAML::Node& node, const std::string& problem) {
    // The parser counts lines from zero.
    throw std::runtime_error(fmt::format("line {}: {}", node.Mark().line + 1, problem));
}

void AllowOnly(const YAML::Node& node, const std::vector<std::string>& names) {
    for (const auto& entry : node) {
        auto name = entry.first.as<std::string>();
        if (std::find(names.begin(), names.end(), name) == names.end()) Fail(entry.first, "unknown key " + name);
    }
}

Numbers ReadNumbers(const YAML::Node& node) {
    Numbers numbers{};
    // A lone number sets the first value and leaves the others zero: "spin: 90" reads as 90, 0, 0,
    // 0, 0, 0. Shorter lists are filled up with zeros likewise.
    if (node.IsScalar()) return {node.as<float>()};
    if (node.size() > numbers.size()) Fail(node, "too many numbers");
    for (size_t i = 0; i < node.size(); ++i) numbers[i] = node[i].as<float>();
    return numbers;
}

Vec3 ReadVector(const YAML::Node& node) {
    Numbers numbers = ReadNumbers(node);
    return {numbers[0], numbers[1], numbers[2]};
}

// Swaps the sides. The numbers of feet and arms stay as they are because both sides are described
// as left ones. What belongs to the middle of the body changes sign instead: the hips' sideways
// offset, and yaw and roll but not pitch.
void Mirror(Pose& pose) {
    std::swap(pose[Channel::FootL], pose[Channel::FootR]);
    std::swap(pose.arms[0], pose.arms[1]);
    if (auto& hips = pose[Channel::Hips]) (*hips)[0] *= -1;
    for (Channel channel : {Channel::Pelvis, Channel::Chest, Channel::Head}) {
        if (auto& angles = pose[channel]) angles = Numbers{(*angles)[0], -(*angles)[1], -(*angles)[2]};
    }
}

template <class T>
void AddKey(std::vector<Key<T>>& track, const std::optional<T>& value, const YAML::Node& key) {
    if (!value) return;
    float time = key["t"].as<float>();
    // Times must rise strictly within a track, not across tracks. After a hold the comparison is
    // with its end: a key at 1 held for 0.5 rules out a next one at 1.2.
    if (!track.empty() && time <= track.back().time) Fail(key, "this key is not later than the one before it");
    track.push_back({time, *value});
    // A hold is a second key with the same value, so the track stays level between the two.
    if (key["hold"]) track.push_back({time + key["hold"].as<float>(), *value});
}

class Reader {
public:
    Reader(const YAML::Node& own, const YAML::Node& shared) : _files{own, shared} {}

    Motion ReadMotion(const YAML::Node& node) const {
        AllowOnly(node, {"name", "length", "loop", "gait", "keys", "index", "obtain", "day", "builtIn"});
        Motion motion;
        motion.name = node["name"].as<std::string>();
        motion.length = node["length"].as<float>();
        if (node["index"]) {
            motion.listing = Listing{node["index"].as<int>(), node["obtain"].as<std::string>("Free"),
                                     node["day"].as<int>(0), node["builtIn"].as<bool>(false)};
        }
        // A motion listed for the studio loops unless it says otherwise; an unlisted one plays
        // once.
        motion.loop = node["loop"].as<bool>(motion.listing.has_value());
        if (const YAML::Node gait = node["gait"]) {
            AllowOnly(gait, {"speed", "cycle", "track", "toeOut"});
            // None of the four has a fallback here, so a gait that leaves one out fails to convert
            // and throws.
            motion.gait = Gait{gait["speed"].as<float>(), gait["cycle"].as<float>(), gait["track"].as<float>(),
                               gait["toeOut"].as<float>()};
        }
        for (const YAML::Node& key : node["keys"]) {
            // The small allowance keeps rounding in the sum from rejecting a hold that ends
            // exactly with the clip.
            if (key["t"].as<float>() + key["hold"].as<float>(0) > motion.length + 1e-4f) Fail(key, "key past the end");
            Pose pose = ReadPose(key);
            for (size_t i = 0; i < kChannelCount; ++i) AddKey(motion.channels[i], pose.channels[i], key);
            for (size_t i = 0; i < 2; ++i) AddKey(motion.arms[i], pose.arms[i], key);
        }
        // Channels may stay without keys, but both arms need at least one each.
        if (motion.arms[0].empty() || motion.arms[1].empty()) Fail(node, motion.name + " leaves an arm unposed");
        return motion;
    }

private:
    YAML::Node Find(const char* section, const YAML::Node& name) const {
        for (const YAML::Node& file : _files) {
            // The first file that has the name wins, so a doll can replace a shared pose by
            // defining its own under that name.
            if (file[section] && file[section][name.Scalar()]) return file[section][name.Scalar()];
        }
        Fail(name, fmt::format("nothing named {} among the {}", name.Scalar(), section));
    }

    ArmPose ReadArm(const YAML::Node& node) const {
        if (node.IsScalar()) return ReadArm(Find("arms", node));
        AllowOnly(node, {"like", "on", "wrist", "elbow", "point", "palm", "hand"});
        // The arm named or written out under "like" is the starting point, and the fields below
        // replace just what they mention. An arm without "like" starts from the defaults of
        // ArmPose.
        ArmPose arm = node["like"] ? ReadArm(node["like"]) : ArmPose{};
        if (node["on"]) arm.anchor = node["on"].as<std::string>();
        if (node["wrist"]) arm.wrist = ReadVector(node["wrist"]);
        if (node["elbow"]) arm.elbow = ReadVector(node["elbow"]);
        if (node["point"]) arm.point = ReadVector(node["point"]);
        if (node["palm"]) arm.palm = ReadVector(node["palm"]);
        if (node["hand"]) arm.curl = ReadVector(Find("hands", node["hand"]));
        return arm;
    }

    Pose ReadPose(const YAML::Node& node) const {
        std::vector<std::string> allowed = {"t", "hold", "pose", "mirror", "arms", "feet", "armL", "armR"};
        allowed.insert(allowed.end(), kChannelNames.begin(), kChannelNames.end());
        AllowOnly(node, allowed);
        Pose pose;
        if (node["pose"]) pose = ReadPose(Find("poses", node["pose"]));
        // A mirrored pose replaces whatever "pose" brought in, including parts that the mirrored
        // one leaves empty.
        if (node["mirror"]) Mirror(pose = ReadPose(Find("poses", node["mirror"])));
        // General entries come before single ones, so "arms" poses both sides and "armL" can then
        // change the left alone. The same holds for "feet" with "footL" and "footR".
        if (node["arms"]) pose.arms.fill(ReadArm(node["arms"]));
        if (node["feet"]) pose[Channel::FootL] = pose[Channel::FootR] = ReadNumbers(node["feet"]);
        for (size_t i = 0; i < kChannelCount; ++i) {
            if (node[kChannelNames[i]]) pose.channels[i] = ReadNumbers(node[kChannelNames[i]]);
        }
        for (size_t i = 0; i < 2; ++i) {
            if (node[kArmNames[i]]) pose.arms[i] = ReadArm(node[kArmNames[i]]);
        }
        return pose;
    }

    std::array<YAML::Node, 2> _files;
};

}  // namespace

std::vector<Motion> ReadMotions(const std::string& text, const std::string& sharedText) {
    const YAML::Node file = YAML::Load(text);
    Reader reader(file, YAML::Load(sharedText));
    std::vector<Motion> motions;
    for (const YAML::Node& node : file["motions"]) motions.push_back(reader.ReadMotion(node));
    return motions;
}

}  // namespace Bake::Motions
