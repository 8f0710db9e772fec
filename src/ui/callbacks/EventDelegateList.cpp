/*
 * Keeps the shared entries of one event, runs them in order and lets them change the list while it
 * runs. The adding methods that check for duplicates, and `Remove`, go through `Find`, so
 * `EventDelegate::Equals` alone decides what counts as the same entry. Null entries may be in the
 * list and are passed over.
 */
#include "ui/callbacks/EventDelegateList.h"

#include <algorithm>

#include "engine/Console.h"
#include "engine/reflect/Coding.h"

namespace Lumo {

// The size is read again at each step, so an entry appended during the run is still run in the
// same pass.
void EventDelegateList::Execute() {
    for (size_t i = 0; i < list.size();) {
        // A copy of the pointer, so the entry outlives its own removal from the list. If A in [A,
        // B] removes itself, place 0 then holds B, which differs from the copy, and the index
        // stays at 0 for B.
        const Entry entry = list[i];
        try {
            if (entry) entry->Execute();
        } catch (const std::exception& error) {
            Console::Error(error.what());
            Console::ReportCaught();
        }
        // When the run put another entry in this place, that one is next.
        if (i >= list.size() || list[i] != entry) continue;
        // This is also reached after a failure, so a one-shot entry that threw goes too. A delayed
        // one leaves the list before it has run; its routine keeps it alive.
        if (entry && entry->oneShot) {
            RemoveAt(static_cast<int>(i));
        } else {
            ++i;
        }
    }
}

void EventDelegateList::Cancel() {
    for (const Entry& entry : list)
        if (entry) entry->Cancel();
}

bool EventDelegateList::IsValid() const {
    return std::any_of(list.begin(), list.end(), [](const Entry& entry) { return entry && entry->isValid(); });
}

// With the list emptied first, `Add` finds no equal entry and makes a new one.
EventDelegateList::Entry EventDelegateList::Set(Callback callback) {
    list.clear();
    return Add(std::move(callback));
}

EventDelegateList::Entry EventDelegateList::Add(Callback callback, bool oneShot) {
    return AddUnlessPresent(EventDelegate(std::move(callback)), oneShot);
}

// An entry added this way loses its delay and runs at once.
void EventDelegateList::Add(EventDelegate ev, bool oneShot) {
    ev.delay = 0;
    AddUnlessPresent(std::move(ev), oneShot);
}

// An entry that is already there is returned unchanged, and the `oneShot` asked for now is
// ignored.
EventDelegateList::Entry EventDelegateList::AddUnlessPresent(EventDelegate ev, bool oneShot) {
    if (const auto present = Find(ev); present != list.end()) return *present;
    ev.oneShot = oneShot;
    return list.emplace_back(std::make_shared<EventDelegate>(std::move(ev)));
}

bool EventDelegateList::Remove(const EventDelegate& ev) {
    const auto present = Find(ev);
    if (present == list.end()) return false;
    list.erase(present);
    return true;
}

std::vector<EventDelegateList::Entry>::iterator EventDelegateList::Find(const EventDelegate& ev) {
    return std::find_if(list.begin(), list.end(), [&](const Entry& entry) { return entry && entry->Equals(&ev); });
}

// Entries that hold only a code callback have no target and are left out.
void EventDelegateList::ListHandlers(std::vector<std::string>& names) const {
    for (const Entry& entry : list)
        if (entry && entry->target()) names.push_back(entry->HandlerName());
}

void EventDelegateList::Read(const Value& from, const ReadContext& context) {
    // A single entry is wrapped into a list of one; null is passed on as it is.
    Engine::Read(list, from.IsList() || from.IsNull() ? from : Value::List({from}), context);
}

void EventDelegateList::CloneFrom(const EventDelegateList& from, const CloneMap& map) {
    Clone(list, from.list, map);
}

}  // namespace Lumo
