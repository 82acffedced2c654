#pragma once

#include "Engine/Assets/DataObject.h"
#include "Engine/Assets/FieldKind.h"
#include "Engine/Assets/Operation.h"

#include <functional>
#include <memory>

namespace Engine {

/// What `Describe` declares, as the component reference shows it.
struct FieldListing {
    struct Field {
        std::string name;
        FieldKind kind;
        /// What it holds when data leaves it out: its value, or what the editor-reset step puts in.
        std::string leftOut;
        bool required = false;
        /// Whether `leftOut` comes from the editor-reset step.
        bool reset = false;
        std::vector<std::string> rules;
        /// What it means, for a reader of the reference.
        std::string about;
    };
    struct Call {
        std::string name;
        std::vector<FieldKind> arguments;
    };

    std::vector<Field> fields;
    std::vector<Call> calls;
};

/// What `Describe` declares its editor fields, operations and rules to. A null in data counts as left out.
class Fields {
public:
    /// What a rule reports a fault to: under the field that the rule is declared for, by default.
    class Complain {
    public:
        Complain(const DataSource& field, std::string path, const DataSource& holder)
            : _field(&field), _path(std::move(path)), _holder(&holder)
        {
        }
        /// Hands each fault to `report` with the place inside the field before it, for a check that code also runs.
        template <class Report>
            requires std::is_invocable_v<Report, std::string_view>
        Complain(Report report) : _report(std::move(report))
        {
        }

        void operator()(std::string_view problem) const { Within("", problem); }
        /// Under a place inside the field: "[2].id".
        void Within(std::string_view place, std::string_view problem) const;
        /// Under a field of `other`, an object that the same data made, such as a component beside the rule's: where
        /// the value that holds is written, or where it would be.
        void Beside(const DataObject& other, std::string_view field, std::string_view problem) const;
        /// The field as data writes it, for a fault that names another place in it.
        const std::string& Path() const { return _path; }

    private:
        const DataSource* _field = nullptr;
        std::string _path;
        const DataSource* _holder = nullptr;
        std::function<void(std::string_view problem)> _report;
    };

    /// Reads `members`, which stand in `owner`. Of two members with one name the later holds.
    Fields(const DataNode& owner, std::vector<DataMember> members);
    explicit Fields(const DataNode& owner) : Fields(owner, owner.Members()) {}
    /// Reads nothing, and looks for one operation.
    explicit Fields(std::string_view operationName) : _operationName(operationName) {}
    /// Reads nothing, and notes what is declared.
    explicit Fields(FieldListing& listing) : _listing(&listing) {}

    template <class T>
    Fields& Required(std::string_view name, T& member)
    {
        if (_listing)
            Note({std::string(name), KindOfField<T>(), "", true});
        if (_owner && !Read(name, &member, &ReadInto<T>))
            Missing(name);
        return *this;
    }

    /// Left out, the member keeps its value.
    template <class T>
    Fields& Optional(std::string_view name, T& member)
    {
        if (_listing)
            Note({std::string(name), KindOfField<T>(), ShownValueOf(member)});
        Read(name, &member, &ReadInto<T>);
        return *this;
    }

    /// Left out, the editor-reset step fills the member: `Sibling`, `Self`, `AllInScene` or a function without
    /// parameters.
    template <class T, class Reset>
    Fields& Optional(std::string_view name, T& member, Reset reset)
    {
        if (_listing)
            Note({std::string(name), KindOfField<T>(), ResetText(reset), false, true});
        if (_owner && !Read(name, &member, &ReadInto<T>))
            RunReset(member, reset);
        return *this;
    }

    /// The same, and a fault if the member is still empty afterwards.
    template <class T, class Reset>
    Fields& Required(std::string_view name, T& member, Reset reset)
    {
        if (_listing)
            Note({std::string(name), KindOfField<T>(), ResetText(reset), true, true});
        if (_owner && !Read(name, &member, &ReadInto<T>)) {
            RunReset(member, reset);
            if (!member)
                Missing(name);
        }
        return *this;
    }

    /// Tells the reader of the reference what the field declared last means: its unit, what it is measured from, when
    /// it is read. Data never sees it, and `--check` does not try it: that is what rules are for.
    Fields& About(std::string_view meaning);

    /// An optional number that must lie from `min` to `max`.
    Fields& Ranged(std::string_view name, float& member, float min, float max);
    Fields& Ranged(std::string_view name, int& member, int min, int max);

    template <class T, class Class, class Result, class... Args>
    Fields& Callable(std::string_view name, T* object, Result (Class::*method)(Args...))
    {
        if (_listing)
            _listing->calls.push_back({std::string(name), {KindOfField<std::decay_t<Args>>()...}});
        if (name == _operationName) {
            _operation = Operation(std::function<void(std::decay_t<Args>...)>(
                [object, method](std::decay_t<Args>... args) { (object->*method)(std::move(args)...); }));
        }
        return *this;
    }

    /// `function` returns nothing and takes its parameters by value.
    template <class Function>
    Fields& Callable(std::string_view name, Function function)
    {
        if (_listing)
            NoteCall(name, static_cast<decltype(std::function(function))*>(nullptr));
        if (name == _operationName)
            _operation = Operation(std::function(std::move(function)));
        return *this;
    }

    /// Rules are tried only by `--check`, once the whole file has been read, so they may look at other components.
    /// The game itself must still cope with data that breaks them.
    Fields& Rule(std::string_view name, std::string_view problem, std::function<bool()> holds);
    Fields& Rule(std::string_view name, std::function<void(const Complain&)> check);
    /// The same, and the reference shows `problem` as the rule.
    Fields& Rule(std::string_view name, std::string_view problem, std::function<void(const Complain&)> check);

    /// An optional number, with the rule that it is more than 0.
    template <class Number>
    Fields& Positive(std::string_view name, Number& member)
    {
        return Optional(name, member).Rule(name, "must be more than 0", [&member] { return member > Number{}; });
    }

    /// The rule that no two records of the list `name` have the same `key`, which data writes as `keyName`.
    template <class List, class Key>
    Fields& Unique(std::string_view name, const List& list, std::string_view keyName, Key key)
    {
        const std::string problem = fmt::format("must not have two with one `{}`", keyName);
        return Rule(name, problem, [&list, key, keyName = std::string(keyName)](const Complain& complain) {
            for (std::size_t index = 0; index < list.size(); ++index) {
                for (std::size_t before = 0; before < index; ++before) {
                    if (std::invoke(key, list[before]) == std::invoke(key, list[index])) {
                        complain.Within(fmt::format("[{}].{}", index, keyName),
                                        fmt::format("{} is the {} of {}[{}] too",
                                                    ShownValueOf(std::invoke(key, list[index])), keyName,
                                                    complain.Path(), before));
                        break;
                    }
                }
            }
        });
    }

    /// An optional list, with the rule that it is not empty.
    template <class List>
    Fields& NotEmpty(std::string_view name, List& list)
    {
        return Optional(name, list).Rule(name, "must not be empty", [&list] { return !list.empty(); });
    }

    /// The raw data of a field that the caller reads itself; nothing if it is left out or nothing is being read.
    const DataNode* Take(std::string_view name);
    /// Declares the members that nothing has declared so far, and gives them to the caller.
    std::vector<DataMember> TakeRest();
    /// Reports the members that nothing has declared.
    void Finish();

    const Operation& FoundOperation() const { return _operation; }
    /// The data being read, for a rule that looks around it; none while nothing is being read.
    std::optional<DataNode> Owner() const { return _owner ? std::optional(*_owner) : std::nullopt; }

private:
    using Reader = void (*)(const DataNode&, void* member);

    template <class T>
    static void ReadInto(const DataNode& node, void* member)
    {
        ReadField(node, *static_cast<T*>(member));
    }

    template <class Reset>
    static std::string ResetText(const Reset& reset)
    {
        if constexpr (requires { reset.leftOut; })
            return std::string(reset.leftOut);
        else
            return "filled in by the component";
    }

    template <class... Args>
    void NoteCall(std::string_view name, std::function<void(Args...)>*)
    {
        _listing->calls.push_back({std::string(name), {KindOfField<std::decay_t<Args>>()...}});
    }

    void Note(FieldListing::Field field);
    void NoteRule(std::string_view name, std::string_view problem);

    template <class T, class Reset>
    void RunReset(T& member, Reset& reset) const
    {
        if constexpr (std::is_invocable_v<Reset>)
            reset();
        else
            reset(*_owner, member);
    }

    template <class Number>
    Fields& ReadRanged(std::string_view name, Number& member, Number min, Number max);
    bool Read(std::string_view name, void* member, Reader reader);
    void Missing(std::string_view name) const;

    const DataNode* _owner = nullptr;
    std::vector<DataMember> _members;
    std::vector<bool> _declared;
    std::string_view _operationName;
    Operation _operation;
    FieldListing* _listing = nullptr;
    /// The field of `_listing` that was declared last.
    std::size_t _lastNoted = 0;
};

/// The operation that `object` declares under that name, or an empty one.
Operation FindOperation(DataObject& object, std::string_view name);

/// A record is any type with a public `Describe(Fields&)`.
template <class Record>
    requires requires(Record& record, Fields& fields) { record.Describe(fields); }
void ReadField(const DataNode& node, Record& record)
{
    Fields fields(node);
    record.Describe(fields);
    fields.Finish();
}

} // namespace Engine
