// The module's use of the portal library as a whole: starting it, and answering its callbacks.
#pragma once

#include <string>

#include "bus/records/host_callbacks.h"
#include "bus/records/login_info.h"

// What the host gives at `_Initialize`. The texts and the option are the library's business.
struct PortalStart {
    std::string text1;
    std::string text2;
    int option = 0;
    HostLinkStateCallback* onLinkState = nullptr;
    HostPushCallback* onPush = nullptr;
};

// What the library tells about this machine when it starts. Unchanged from then on, so any thread may read it.
struct LocalMachine {
    std::string macAddress;
    std::string ipAddress;
    CertPolicyBlock certPolicies;
};

bool StartPortalLibrary(const PortalStart& start, std::string& error);
const LocalMachine& GetLocalMachine();
