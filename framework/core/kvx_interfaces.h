// The framework's small interfaces: what every per-frame object, every saveable manager and
// every singleton of the framework implements. The storage reader and writer are the
// preference store's; only their names are needed here.
#pragma once

namespace KVX {

struct KVXTimeVals;
class KVXIStorageReader;
class KVXIStorageWriter;

// Advanced by an owner with the frame's time step; DoFirstUpdate runs once before the first
// DoUpdate.
class KVXIUpdatable {
 public:
  virtual ~KVXIUpdatable() = default;
  virtual void DoUpdate(KVXTimeVals argTimeVals) = 0;
  virtual void DoFirstUpdate() = 0;
};

// Keeps its own data in the framework's storage; the storage layer may call either at any
// time.
class KVXISaveable {
 public:
  virtual ~KVXISaveable() = default;
  virtual void SaveMyData(KVXIStorageWriter* argWriter) = 0;
  virtual void LoadMyData(KVXIStorageReader* argReader) = 0;
};

// Markers without members.
class KVXISingleton {
 public:
  virtual ~KVXISingleton() = default;
};
class KVXISingletonManager {
 public:
  virtual ~KVXISingletonManager() = default;
};
class KVXIManager {
 public:
  virtual ~KVXIManager() = default;
};

}  // namespace KVX
