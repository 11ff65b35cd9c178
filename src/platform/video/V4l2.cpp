/*
 * Retries an interrupted ioctl, leaving other errors in errno, and picks the node's own capability
 * mask when flagged.
 */
#include "platform/video/V4l2.h"

#include <cerrno>
#include <sys/ioctl.h>

int IoctlV4l2(int fd, unsigned long pedido, void* argumento) {
  int r;
  do r = ::ioctl(fd, pedido, argumento);
  while (r < 0 && errno == EINTR);
  return r;
}

__u32 CapacidadesDispositivo(const v4l2_capability& cap) {
  return (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
}
