/*
 * Turns a graph into stream bytes by walking it breadth-first from the root. WriteGraph hands a
 * GraphWriter the caller's buffer; Run gives the root its id, then drains a queue, and each
 * reference written on the way queues the object it names. Objects that nothing reachable from the
 * root refers to are therefore never written. One counter supplies the ids of both objects and
 * libraries, so the order of calls decides the numbering. Problems are found while bytes are
 * already going out, which is why WriteGraph cuts the buffer back on failure.
 */
#include "platform/nrbf/NrbfWriter.h"

#include <deque>
#include <map>

namespace ail::nrbf {
namespace {

class Emitter {
 public:
  explicit Emitter(std::vector<uint8_t>& out) : out_(out) {}

  void Byte(uint8_t v) { out_.push_back(v); }
  void Record(RecordType t) { Byte(static_cast<uint8_t>(t)); }
  void Int32(int32_t v) { Bits(static_cast<uint32_t>(v), 4); }
  // Lowest byte first, whatever the host's byte order: 0x0102 in 4 bytes goes out as 02 01 00 00.
  // `bytes` must not exceed 8, or the shift would pass the width of `v`.
  void Bits(uint64_t v, size_t bytes) {
    for (size_t i = 0; i < bytes; ++i) Byte(static_cast<uint8_t>(v >> (8 * i)));
  }
  // Length-prefixed UTF-8: the byte count in 7-bit groups, low group first.
  void String(const std::string& s) {
    uint32_t n = static_cast<uint32_t>(s.size());
    // The high bit of a byte says that another group follows. A length of 300 gives group 0x2C
    // with 2 left over, so AC 02 is written. The test comes last so that an empty string still
    // writes its single 0 byte.
    do {
      uint8_t group = n & 0x7F;
      n >>= 7;
      Byte(n ? (group | 0x80) : group);
    } while (n);
    out_.insert(out_.end(), s.begin(), s.end());
  }

 private:
  std::vector<uint8_t>& out_;
};

class GraphWriter {
 public:
  GraphWriter(const Graph& graph, std::vector<uint8_t>& out) : graph_(graph), out_(out) {}

  bool Run(std::string* error) {
    // An empty graph fails here too, since no root index is below a size of 0.
    if (graph_.root >= graph_.objects.size() || graph_.objects[graph_.root].kind != ObjectKind::Class)
      return Fail(error, "the root is not a class instance");
    objectIds_.assign(graph_.objects.size(), 0);
    classIds_.assign(graph_.classes.size(), 0);
    // Must be the first id handed out: the header below states root id 1 as a constant.
    IdOf(graph_.root);
    out_.Record(RecordType::SerializedStreamHeader);
    out_.Int32(1);   // root id
    out_.Int32(-1);  // header id
    out_.Int32(1);   // major version
    out_.Int32(0);   // minor version
    while (!queue_.empty()) {
      uint32_t index = queue_.front();
      queue_.pop_front();
      if (!WriteObject(index, error)) return false;
    }
    out_.Record(RecordType::MessageEnd);
    return true;
  }

 private:
  static bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
  }

  // The object's id, handing out the next one (and queueing the object) on first reference.
  int32_t IdOf(uint32_t index) {
    // 0 means no id yet, which works because ids start at 1. A second reference gets the same id
    // without queueing again, so shared objects and cycles are written once and the loop in Run
    // ends.
    if (objectIds_[index] == 0) {
      objectIds_[index] = nextId_++;
      queue_.push_back(index);
    }
    return objectIds_[index];
  }

  // Writes the library's record as a side effect the first time it is asked for. Call it before
  // starting the record that needs the id, or the library record would land in the middle of that
  // one.
  int32_t LibraryId(const std::string& library) {
    auto [it, added] = libraryIds_.try_emplace(library, 0);
    if (added) {
      it->second = nextId_++;
      out_.Record(RecordType::BinaryLibrary);
      out_.Int32(it->second);
      out_.String(library);
    }
    return it->second;
  }

  bool WriteObject(uint32_t index, std::string* error) {
    const Object& object = graph_.objects[index];
    int32_t id = objectIds_[index];
    switch (object.kind) {
      case ObjectKind::Class: return WriteInstance(id, object, error);
      case ObjectKind::ClassArray: {
        int32_t library = LibraryId(object.elementClass.library);
        out_.Record(RecordType::BinaryArray);
        out_.Int32(id);
        out_.Byte(0);   // single-dimension, zero-based
        out_.Int32(1);  // rank
        out_.Int32(static_cast<int32_t>(object.items.size()));
        out_.Byte(static_cast<uint8_t>(BinaryType::Class));
        out_.String(object.elementClass.name);
        out_.Int32(library);
        for (const Value& item : object.items) {
          if (item.kind == Value::Kind::Primitive) return Fail(error, "a primitive in an array of class instances");
          if (!WriteReference(item, error)) return false;
        }
        return true;
      }
      case ObjectKind::PrimitiveArray: {
        size_t size = PrimitiveSize(object.elementType);
        if (size == 0) return Fail(error, "an array of an unsupported primitive type");
        out_.Record(RecordType::ArraySinglePrimitive);
        out_.Int32(id);
        out_.Int32(static_cast<int32_t>(object.items.size()));
        out_.Byte(static_cast<uint8_t>(object.elementType));
        for (const Value& item : object.items) {
          // Elements carry no type of their own on the wire, so one of another type would be read
          // back as wrong data.
          if (!item.Is(object.elementType)) return Fail(error, "an array element of the wrong type");
          out_.Bits(item.bits, size);
        }
        return true;
      }
    }
    return Fail(error, "an object of unknown kind");
  }

  bool WriteInstance(int32_t id, const Object& object, std::string* error) {
    if (object.classIndex >= graph_.classes.size()) return Fail(error, "an instance of a missing class");
    const ClassInfo& cls = graph_.classes[object.classIndex];
    if (object.items.size() != cls.members.size())
      return Fail(error, "an instance of " + cls.name + " with the wrong number of values");
    // A reference into classIds_, so the assignment in the else branch marks the class as
    // described for later instances.
    int32_t& metadataId = classIds_[object.classIndex];
    if (metadataId != 0) {
      out_.Record(RecordType::ClassWithId);
      out_.Int32(id);
      out_.Int32(metadataId);
    } else {
      // Later instances name this object's id instead of repeating the members. If the first
      // instance of a class has id 1 and another has id 5, the second is written as ClassWithId,
      // 5, 1, followed by its values.
      metadataId = id;
      int32_t library = LibraryId(cls.library);
      // Writes the libraries of the member classes while no class record is open. The member type
      // loop below can then simply look their ids up.
      for (const Member& m : cls.members)
        if (m.type.binary == BinaryType::Class) LibraryId(m.type.type.library);
      out_.Record(RecordType::ClassWithMembersAndTypes);
      out_.Int32(id);
      out_.String(cls.name);
      out_.Int32(static_cast<int32_t>(cls.members.size()));
      // The format wants three separate runs: all the names, then all the kind codes, then the
      // extra type details. Merging these loops would interleave them and break the layout.
      for (const Member& m : cls.members) out_.String(m.name);
      for (const Member& m : cls.members) out_.Byte(static_cast<uint8_t>(m.type.binary));
      for (const Member& m : cls.members) {
        if (m.type.binary == BinaryType::Class) {
          out_.String(m.type.type.name);
          out_.Int32(libraryIds_[m.type.type.library]);
        } else {
          // Primitive members and primitive arrays both need just one more byte, the primitive
          // type.
          out_.Byte(static_cast<uint8_t>(m.type.primitive));
        }
      }
      out_.Int32(library);
    }
    // The values follow both record forms in the order of the class's members. Primitives go out
    // bare, without a record byte, because the class description already gives their type; other
    // members are a null or a reference record.
    for (size_t i = 0; i < cls.members.size(); ++i) {
      const Member& m = cls.members[i];
      const Value& v = object.items[i];
      if (m.type.binary == BinaryType::Primitive) {
        size_t size = PrimitiveSize(m.type.primitive);
        if (size == 0 || !v.Is(m.type.primitive)) return Fail(error, cls.name + "." + m.name + " has the wrong type");
        out_.Bits(v.bits, size);
      } else if (v.kind == Value::Kind::Primitive) {
        return Fail(error, cls.name + "." + m.name + " holds a primitive instead of an object");
      } else if (!WriteReference(v, error)) {
        return false;
      }
    }
    return true;
  }

  bool WriteReference(const Value& v, std::string* error) {
    if (v.kind == Value::Kind::Null) {
      out_.Record(RecordType::ObjectNull);
      return true;
    }
    if (v.object >= graph_.objects.size()) return Fail(error, "a reference to a missing object");
    out_.Record(RecordType::MemberReference);
    // The target may not be written yet. IdOf reserves its id and queues it, so the reference can
    // point forward in the stream.
    out_.Int32(IdOf(v.object));
    return true;
  }

  const Graph& graph_;
  Emitter out_;
  std::vector<int32_t> objectIds_;  // per object; 0 until first referenced
  std::vector<int32_t> classIds_;   // per class: id of the instance that carries its members
  std::map<std::string, int32_t, std::less<>> libraryIds_;
  std::deque<uint32_t> queue_;
  int32_t nextId_ = 1;
};

}  // namespace

bool WriteGraph(const Graph& graph, std::vector<uint8_t>& out, std::string* error) {
  // The buffer may already hold the caller's data, so a failure trims back to this size instead of
  // clearing it.
  size_t start = out.size();
  GraphWriter writer(graph, out);
  if (writer.Run(error)) return true;
  out.resize(start);
  return false;
}

}  // namespace ail::nrbf
