#pragma once

// The whole library. Each header also compiles alone.

#include <vornproto/classes.h>
#include <vornproto/framework/core/exception.h>
#include <vornproto/framework/core/log.h>
#include <vornproto/framework/core/time.h>
#include <vornproto/net/proxy_socket.h>
#include <vornproto/net/server_socket.h>
#include <vornproto/wire/analyser.h>
