/*
 * Plans one task for each score, which parses it, performs it and writes the encoded sound. Pieces
 * that loop become Ogg, effects WAV.
 */
#include "bake/sound/SoundStep.h"

#include "bake/frame/Files.h"
#include "bake/frame/Step.h"
#include "bake/sound/Orchestra.h"
#include "bake/sound/Score.h"

namespace Bake {

namespace {

const std::string SoundFolder = "assets/sound";

void BakeScore(Job& job, const std::string& source) {
    const Score score = Score::Parse(job.Read(source), source);
    const Recording recording = Perform(score);
    // The folder's name has no closing slash, so the rest brings its own:
    // assets/sound/ui/click.yaml becomes Sound/ui/click.wav for an effect.
    const std::string path =
        "Sound" + WithoutExtension(source.substr(SoundFolder.size())) + (score.loops ? ".ogg" : ".wav");
    const std::string bytes = score.loops ? recording.EncodeOgg() : recording.EncodeWav();
    job.Write(AssetPath("", path), bytes);
    if (!score.bundle.empty()) job.Write(AssetPath(score.bundle, path), bytes);
}

}  // namespace

void PlanSound(Step& step) {
    for (const std::string& source : step.Files().List(SoundFolder, ".yaml"))
        step.Add(source, [source](Job& job) { BakeScore(job, source); });
}

}  // namespace Bake
