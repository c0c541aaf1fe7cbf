#pragma once

#include <vornproto/wire/cmd_packager.h>
#include <vornproto/wire/data_packager.h>
#include <vornproto/wire/forms.h>

// A class states its wire order once, with one of these macros after its members. The macro hands the fields to a
// visitor and declares `Write` and `Read`, which the family's source defines (define.h). Both stop at the first
// field that fails and return false; what a failed `Read` leaves in the object is not to be used.

/// A row that travels only inside other classes, and has no `Write` or `Read` of its own.
#define VORNPROTO_FIELDS(...) VORNPROTO_DETAIL_VISIT(visit(__VA_ARGS__))

/// The same behind the fields of `Base`, for a payload that several classes inherit.
#define VORNPROTO_DERIVED_FIELDS(Base, ...) VORNPROTO_DETAIL_VISIT(Base::VisitFields(visit) && visit(__VA_ARGS__))

/// A class with a virtual pair on the command packer.
#define VORNPROTO_MESSAGE(...)    \
    VORNPROTO_FIELDS(__VA_ARGS__) \
    VORNPROTO_DETAIL_PAIR(virtual, CCmdPackager, )

/// A class without a virtual table, on the command packer.
#define VORNPROTO_PLAIN_MESSAGE(...) \
    VORNPROTO_FIELDS(__VA_ARGS__)    \
    VORNPROTO_DETAIL_PAIR(, CCmdPackager, )

/// A class derived from a plain message, whose fields travel first. Its pair hides that of `Base`.
#define VORNPROTO_DERIVED_PLAIN_MESSAGE(Base, ...) \
    VORNPROTO_DERIVED_FIELDS(Base, __VA_ARGS__)    \
    VORNPROTO_DETAIL_PAIR(, CCmdPackager, )

/// A class without a virtual table, on the record packer.
#define VORNPROTO_BODY_RECORD(...) \
    VORNPROTO_FIELDS(__VA_ARGS__)  \
    VORNPROTO_DETAIL_PAIR(, CDataPackager, )

/// A class with a virtual pair on the record packer.
#define VORNPROTO_VIRTUAL_BODY_RECORD(...) \
    VORNPROTO_FIELDS(__VA_ARGS__)          \
    VORNPROTO_DETAIL_PAIR(virtual, CDataPackager, )

/// A class without a virtual table, on both packers.
#define VORNPROTO_RECORD(...)            \
    VORNPROTO_PLAIN_MESSAGE(__VA_ARGS__) \
    VORNPROTO_DETAIL_PAIR(, CDataPackager, )

/// A class with virtual pairs on both packers, in this order of slots.
#define VORNPROTO_VIRTUAL_RECORD(...)                \
    VORNPROTO_FIELDS(__VA_ARGS__)                    \
    virtual bool Write(CCmdPackager* packer) const;  \
    virtual bool Write(CDataPackager* packer) const; \
    virtual bool Read(CCmdPackager* packer);         \
    virtual bool Read(CDataPackager* packer);

/// A class derived from a virtual record, whose fields travel first.
#define VORNPROTO_DERIVED_RECORD(Base, ...)         \
    VORNPROTO_DERIVED_FIELDS(Base, __VA_ARGS__)     \
    VORNPROTO_DETAIL_PAIR(, CCmdPackager, override) \
    VORNPROTO_DETAIL_PAIR(, CDataPackager, override)

#define VORNPROTO_DETAIL_VISIT(...)                                   \
    template <class Visitor> bool VisitFields(Visitor& visit) const { \
        VORNPROTO_DETAIL_USE_FORMS;                                   \
        return __VA_ARGS__;                                           \
    }                                                                 \
    template <class Visitor> bool VisitFields(Visitor& visit) {       \
        VORNPROTO_DETAIL_USE_FORMS;                                   \
        visit.NoteList(#__VA_ARGS__);                                 \
        return __VA_ARGS__;                                           \
    }

// Declared here, the names hide a host's own `List` or `Map`; a using-directive would set them beside it.
#define VORNPROTO_DETAIL_USE_FORMS                                                                            \
    [[maybe_unused]] const auto& [Rows, List, Map, CountsFirst, Emptied] = vornproto::forms::kPlain<Visitor>; \
    using vornproto::forms::ListWith, vornproto::forms::MapWith, vornproto::forms::KeyedBy;                   \
    using enum vornproto::Rule

#define VORNPROTO_DETAIL_PAIR(before, Packer, after) \
    before bool Write(Packer* packer) const after;   \
    before bool Read(Packer* packer) after;
