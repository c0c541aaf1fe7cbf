#pragma once

namespace vorn {

/// A connection is alive in the states 1 and 2, and has ended in all others.
enum ConnectionState : int {
    kClosed = 0,
    kConnecting = 1,
    kConnected = 2,
    kClosedByPeer = 3,
    kConnectFailed = 4,
    kBroken = 5,
};

} // namespace vorn
