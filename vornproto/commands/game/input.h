#pragma once

#include <vornproto/wire/command.h>

// Input from remote devices, and the commands that connect and steer those devices.

/// Reports a key.
struct CCmdKeyEvent : CCmdPlatform {
    unsigned char m_Byte1 = 0, m_Byte2 = 0, m_Byte3 = 0;

    VORNPROTO_COMMAND(CCmdKeyEvent, CCmdPlatform, 0x0814, m_Byte1, m_Byte2, m_Byte3)
};

/// Reports the rhythm key.
struct CCmdRhythmKeyEvent : CCmdPlatform {
    unsigned char m_Byte1 = 0, m_Byte2 = 0, m_Byte3 = 0;

    VORNPROTO_COMMAND(CCmdRhythmKeyEvent, CCmdPlatform, 0x0825, m_Byte1, m_Byte2, m_Byte3)
};

/// Reports the mouse.
struct CCmdMouseEvent : CCmdPlatform {
    unsigned char m_Byte1 = 0, m_Byte2 = 0;
    unsigned short m_Word1 = 0, m_Word2 = 0;

    VORNPROTO_COMMAND(CCmdMouseEvent, CCmdPlatform, 0x0815, m_Byte1, m_Byte2, m_Word1, m_Word2)
};

/// Reports a touch.
struct CCmdTouchEvent : CCmdPlatform {
    unsigned char m_Byte1 = 0, m_Byte2 = 0, m_Byte3 = 0;
    unsigned short m_Word1 = 0, m_Word2 = 0;

    VORNPROTO_COMMAND(CCmdTouchEvent, CCmdPlatform, 0x0816, m_Byte1, m_Byte2, m_Byte3, m_Word1, m_Word2)
};

/// Reports the motion sensor. An acceleration is one byte: from -4 (0) to 3.96875 (255) in steps of 1/32.
struct CCmdSensorEvent : CCmdPlatform {
    unsigned char m_Byte1 = 0, m_X = 0, m_Y = 0, m_Z = 0;

    VORNPROTO_COMMAND(CCmdSensorEvent, CCmdPlatform, 0x0817, m_Byte1, m_X, m_Y, m_Z)

    /// Sets the three axes, each rounded down to a step. A value that is not strictly between -4 and 4 becomes byte 0.
    void initGSensorData(float x, float y, float z);
    float getGSensorX() const { return convertByte2GSensor(m_X); }
    float getGSensorY() const { return convertByte2GSensor(m_Y); }
    float getGSensorZ() const { return convertByte2GSensor(m_Z); }

protected:
    unsigned char convertGSensor2Byte(float acceleration) const;
    float convertByte2GSensor(unsigned char byte) const;
};

/// Reports the camera.
struct CCmdCameraEvent : CCmdPlatform {
    unsigned char m_Byte1 = 0;

    VORNPROTO_COMMAND(CCmdCameraEvent, CCmdPlatform, 0x081a, m_Byte1)
};

/// Asks to open a camera.
struct CCmdOpenCamera : CCmdPlatform {
    unsigned char m_Byte1 = 0;

    VORNPROTO_COMMAND(CCmdOpenCamera, CCmdPlatform, 0x0821, m_Byte1)
};

/// Answers a request to open a camera.
struct CCmdOpenCameraReply : CCmdPlatform {
    unsigned char m_Byte1 = 0;

    VORNPROTO_COMMAND(CCmdOpenCameraReply, CCmdPlatform, 0x0822, m_Byte1)
};

/// Sets how a remote device controls the game.
struct CCmdControlMode : CCmdPlatform {
    int m_Value1 = 0;
    unsigned char m_Byte1 = 0;

    VORNPROTO_COMMAND(CCmdControlMode, CCmdPlatform, 0x0813, m_Byte1, m_Value1)
};

/// Asks to synchronise the screen.
struct CCmdScreenSynRequest : CCmdPlatform {
    VORNPROTO_COMMAND(CCmdScreenSynRequest, CCmdPlatform, 0x0818)
};

/// Gives the data that synchronises the screen, 10 MiB at most.
struct CCmdScreenSynResponse : CCmdPlatform {
    vorn::Buffer m_Buffer1;

    VORNPROTO_COMMAND(CCmdScreenSynResponse, CCmdPlatform, 0x0819, m_Buffer1)
};

/// Reports a device's connection.
struct CCmdConnectEvent : CCmdPlatform {
    unsigned char m_Byte1 = 0, m_Byte2 = 0;

    VORNPROTO_COMMAND(CCmdConnectEvent, CCmdPlatform, 0x081d, m_Byte1, m_Byte2)
};

/// Reports a phone's connection.
struct CCmdConnectPhone : CCmdPlatform {
    unsigned char m_Byte1 = 0, m_Byte2 = 0;

    VORNPROTO_COMMAND(CCmdConnectPhone, CCmdPlatform, 0x0823, m_Byte1, m_Byte2)
};

/// Describes a mobile device's connection.
struct CCmdConnectMobileInfo : CCmdPlatform {
    int m_Value1 = 0;
    vorn::String m_Text1, m_Text2;

    VORNPROTO_COMMAND(CCmdConnectMobileInfo, CCmdPlatform, 0x0810, m_Value1, m_Text1, m_Text2)
};

/// A heartbeat.
struct CCmdHeartEvent : CCmdPlatform {
    VORNPROTO_COMMAND(CCmdHeartEvent, CCmdPlatform, 0x081b)
};

/// Answers a heartbeat.
struct CCmdHeartReply : CCmdPlatform {
    VORNPROTO_COMMAND(CCmdHeartReply, CCmdPlatform, 0x081c)
};
