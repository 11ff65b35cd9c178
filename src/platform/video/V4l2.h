#pragma once
// Small helpers over the kernel's V4L2 interface shared by the device list
// and the capture source.

#include <linux/videodev2.h>

// ioctl, repeated when a signal interrupts it.
int IoctlV4l2(int fd, unsigned long pedido, void* argumento);

// What this node can do: its own capabilities when the driver reports them
// apart from the whole device's.
__u32 CapacidadesDispositivo(const v4l2_capability& cap);
