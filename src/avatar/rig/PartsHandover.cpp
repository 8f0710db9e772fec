/*
 * Delays the removal of replaced parts until their successors can be drawn. Parts enter through
 * Arrive and Leave during an operation; the outermost Change then clears the leaving ones if
 * nothing is held, and otherwise Update does so on a later frame.
 */
#include "avatar/rig/PartsHandover.h"

#include "avatar/rig/PartsController.h"
#include "engine/render/model/MeshRenderer.h"

namespace Lumo {

PartsHandover::Change::Change(PartsHandover& handover, Node& rig) : _handover(handover), _rig(rig) {
    ++_handover._changes;
}

PartsHandover::Change::~Change() {
    // Operations nest, so an inner one brings the count from 2 to 1 and returns here.
    if (--_handover._changes > 0 || _handover._leaving.empty()) return;
    // Parts destroyed elsewhere would otherwise keep the leaving ones in sight.
    std::erase_if(_handover._arriving, [](const Ref<PartsController>& part) { return !part; });
    if (!_handover._arriving.empty()) return;
    _handover.RemoveLeaving();
    MeshRenderer::ChooseVariants(_rig);
}

void PartsHandover::Arrive(PartsController& part) {
    if (_leaving.empty() || part.PreparePictures()) return;
    part.SetHeld(true);
    _arriving.emplace_back(&part);
}

void PartsHandover::Leave(PartsController& part) {
    // A part still held was not seen yet, so it needs no successor.
    if (std::erase_if(_arriving, [&](const Ref<PartsController>& arriving) { return arriving == &part; }) > 0)
        return part.DeleteObject();
    _leaving.emplace_back(&part);
}

void PartsHandover::ForgetArrivals() {
    _arriving.clear();
    _framesHeld = 0;
}

void PartsHandover::Update(Node& rig) {
    if (_arriving.empty()) return;
    bool isReady = true;
    for (const Ref<PartsController>& part : _arriving)
        if (part) isReady = part->PreparePictures() && isReady;
    // The count is compared before it is raised: it reads 0 and 1 on two waiting updates, and 2 on
    // the third, which shows the parts regardless.
    if (isReady || _framesHeld++ >= MostFramesHeld) ShowArrivals(rig);
}

void PartsHandover::ShowArrivals(Node& rig) {
    _framesHeld = 0;
    for (const Ref<PartsController>& part : std::exchange(_arriving, {}))
        if (part) part->SetHeld(false);
    RemoveLeaving();
    MeshRenderer::ChooseVariants(rig);
}

void PartsHandover::RemoveLeaving() {
    for (const Ref<PartsController>& part : std::exchange(_leaving, {}))
        if (part) part->DeleteObject();
}

}  // namespace Lumo
