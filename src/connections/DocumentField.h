// A value of a connection document and the field a study reads it into: one shape for the
// tables of the studies, each entry reaching its field through a function of its own.
#pragma once

#include <QLatin1String>
#include <QString>

#include <cstddef>

// What a length of a connection document may be: the size of a part (above the smallest size a
// part has), a distance (0 or more) or an offset (either way); none beyond the sane bound.
enum class LengthKind { Size, Distance, Offset };

// A named value of a connection document and the field of `Owner` it is read into: a length in
// millimetres of its kind, a plain number, a count, a code through its codec, or a flag. A value
// of a part the design may lack says when the design has it; without the part a length is kept,
// unused, as any length within the sane bound. Each field is reached through a function of its
// own: no member pointer into the owner, which an optimised build did not keep for a table
// reaching into nested parts.
template <class Owner>
struct DocumentField
{
    enum class Value { Length, Number, Count, Code, Flag };
    using NumberOf = double *(*)(Owner &);
    using WholeOf = int *(*)(Owner &);
    using FlagOf = bool *(*)(Owner &);
    using CodeOfText = int (*)(const QString &);
    using TextOfCode = QString (*)(int);
    using UsedBy = bool (*)(const Owner &);

    const char *name;
    Value value;
    LengthKind kind;
    NumberOf number;
    WholeOf whole;
    FlagOf flag;
    CodeOfText codeOfText;
    TextOfCode textOfCode;
    UsedBy used;

    static constexpr DocumentField length(const char *name, LengthKind kind, NumberOf field, UsedBy used = nullptr)
    {
        return {name, Value::Length, kind, field, nullptr, nullptr, nullptr, nullptr, used};
    }
    static constexpr DocumentField plainNumber(const char *name, NumberOf field)
    {
        return {name, Value::Number, LengthKind::Offset, field, nullptr, nullptr, nullptr, nullptr, nullptr};
    }
    static constexpr DocumentField count(const char *name, WholeOf field)
    {
        return {name, Value::Count, LengthKind::Offset, nullptr, field, nullptr, nullptr, nullptr, nullptr};
    }
    static constexpr DocumentField code(const char *name, WholeOf field, CodeOfText read, TextOfCode write)
    {
        return {name, Value::Code, LengthKind::Offset, nullptr, field, nullptr, read, write, nullptr};
    }
    static constexpr DocumentField flagField(const char *name, FlagOf field)
    {
        return {name, Value::Flag, LengthKind::Offset, nullptr, nullptr, field, nullptr, nullptr, nullptr};
    }

    // Whether the design of the owner has the part this value belongs to.
    bool isUsedBy(const Owner &owner) const { return !used || used(owner); }
};

// The field of that name in the table; null when the table has none.
template <class Owner, std::size_t N>
const DocumentField<Owner> *findDocumentField(const DocumentField<Owner> (&table)[N], const QString &name)
{
    for (const DocumentField<Owner> &field : table) {
        if (name == QLatin1String(field.name))
            return &field;
    }
    return nullptr;
}
