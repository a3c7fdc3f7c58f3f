import { tellUser } from '../../kit/pageDialogs.ts'
import { callHost } from '../../platform/host/hostBridge.ts'
import { HostCommand } from '../../platform/host/hostCommands.ts'
import { safeAddress } from '../../platform/links/safeAddress.ts'
import { is_desktop_host } from '../../platform/runtime/runtime.ts'

export const LinkRefusedText = 'Quillmar could not open this link: '

// Whether the address opened. Only a safe web address is tried; the desktop
// host opens only the update site's download addresses, and a refusal is told
// to the user, not taken for success.
export async function openExternalLink(url: string): Promise<boolean> {
  if (safeAddress(url) === null) return false
  if (is_desktop_host()) {
    const reply = await callHost<null>(HostCommand.openUrl, { url })
    if (reply.ok) return true
    console.warn('openExternalLink: the host refused the address', url, reply.error)
    void tellUser('Link not opened', `${LinkRefusedText}${url}`)
    return false
  }
  return window.open(url, '_blank', 'noopener,noreferrer') !== null
}
