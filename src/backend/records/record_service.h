// The record database as a device may use it: the access rules, and writes by compare-and-set.
#pragma once

#include "backend/access/identities.h"
#include "backend/records/record_store.h"
#include "platform/services/wire/endpoint.h"

namespace quorbly::backend {

class RecordService {
public:
    RecordService(RecordStore& store, Identities& identities) : store_(store), identities_(identities) {}

    wire::Response read(const Caller& caller, const nlohmann::json& request);
    /// With an "expected" value, the write happens only while that is still the stored one.
    wire::Response write(const Caller& caller, const nlohmann::json& request);
    wire::Response range(const nlohmann::json& request);

private:
    void authorizeWrite(const Caller& caller, const RecordPath& path, const nlohmann::json& value);

    RecordStore& store_;
    Identities& identities_;
};

}  // namespace quorbly::backend
