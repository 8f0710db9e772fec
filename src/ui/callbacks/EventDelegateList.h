#pragma once

#include "ui/callbacks/EventDelegate.h"

namespace Lumo {

/// The callbacks of a widget's event, run in order. In scene data: one `EventDelegate`, or a list of them.
class EventDelegateList {
public:
    using Entry = std::shared_ptr<EventDelegate>;
    using Callback = EventDelegate::Callback;

    /// An entry that fails is reported and the rest run. An entry may change the list.
    void Execute();
    void Cancel();
    bool IsValid() const;

    /// Both replace the whole list.
    Entry Set(Callback callback);
    void Set(Entry del) { list = {std::move(del)}; }
    /// Both keep an equal entry that is there already.
    Entry Add(Callback callback, bool oneShot = false);
    void Add(EventDelegate ev, bool oneShot);
    void Add(const EventDelegate& ev) { Add(ev, ev.oneShot); }
    void DirectAdd(Entry newDel) { list.push_back(std::move(newDel)); }
    bool Remove(Callback callback) { return Remove(EventDelegate(std::move(callback))); }
    bool Remove(const EventDelegate& ev);
    void RemoveAt(int idx) { list.erase(list.begin() + idx); }

    int Count() const { return static_cast<int>(list.size()); }
    Entry& operator[](int idx) { return list.at(idx); }
    EventDelegateList& operator+=(const auto& added) {
        Add(added);
        return *this;
    }
    EventDelegateList& operator-=(const auto& removed) {
        Remove(removed);
        return *this;
    }

    /// Appends the `HandlerName` of every entry that has one.
    void ListHandlers(std::vector<std::string>& names) const;

    void Read(const Value& from, const ReadContext& context);
    void CloneFrom(const EventDelegateList& from, const CloneMap& map);

private:
    std::vector<Entry>::iterator Find(const EventDelegate& ev);
    Entry AddUnlessPresent(EventDelegate ev, bool oneShot);

    std::vector<Entry> list;
};

}  // namespace Lumo
