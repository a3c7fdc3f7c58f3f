import { callHost } from '../platform/host/hostBridge.ts'
import { HostCommand } from '../platform/host/hostCommands.ts'
import { is_desktop_host } from '../platform/runtime/runtime.ts'
import { StartupSessionKeys } from '../platform/storage/storageKeys.ts'

export const StartupSessionGuard = {
  clearAuthentication(): void {
    for (const key of StartupSessionKeys) localStorage.removeItem(key)
  },

  // Each start of the desktop program begins at the sign-in screen; a reload
  // within one run keeps the session.
  async prepareForStartup(): Promise<boolean> {
    if (!is_desktop_host()) return false
    let required = true
    const reply = await callHost<boolean>(HostCommand.consumeStartupReauthentication)
    if (reply.ok) required = reply.value
    else console.warn('Unable to verify the desktop startup session; requiring login.')
    if (required) StartupSessionGuard.clearAuthentication()
    return required
  },
} as const
