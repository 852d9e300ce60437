// A section of the save record lists its fields once, and hands the list to one of these, so that writing and reading
// cannot disagree about their order.
#pragma once

#include "platform/core/numbers.h"
#include "platform/storage/byte_buffer.h"

namespace quendral {

struct FieldWriter {
    ByteWriter& stream;

    void operator()(const auto&... fields) const { (Write(fields), ...); }

    void Write(bool field) const { stream.WriteBoolean(field); }
    void Write(int field) const { stream.WriteInt(field); }
    // The record holds no fractions.
    void Write(double field) const { stream.WriteInt(ToInt(field)); }
};

struct FieldReader {
    ByteReader& stream;

    void operator()(auto&... fields) const { (Read(fields), ...); }

    void Read(bool& field) const { field = stream.ReadBoolean(); }
    void Read(int& field) const { field = stream.ReadInt(); }
    void Read(double& field) const { field = stream.ReadInt(); }
};

}  // namespace quendral
