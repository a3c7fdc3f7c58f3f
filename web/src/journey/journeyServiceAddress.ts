import { settings } from '../platform/config/settings.ts'
import { callHost } from '../platform/host/hostBridge.ts'
import { HostCommand } from '../platform/host/hostCommands.ts'
import { NativeStorageKey } from '../platform/storage/storageKeys.ts'

// Only a service on this machine's loopback address is taken.
const LoopbackService = /^http:\/\/127\.0\.0\.1:\d{1,5}$/

const loopback = (address: unknown): string | null => (typeof address === 'string' && LoopbackService.test(address) ? address : null)

function storedAddress(text: unknown): string | null {
  if (typeof text !== 'string') return null
  try {
    return loopback(JSON.parse(text) as unknown)
  } catch {
    return null
  }
}

// The browser journeys' server names the service in the document it serves.
const servedAddress = (): string | null => loopback(document.querySelector<HTMLMetaElement>('meta[name="quillmar-journey-service"]')?.content)

// The journeys start their fake business service on a free port, so one
// journey build serves any port: the desktop journeys leave its address in the
// program's storage before the program starts, the browser journeys in the
// served document. Without either the build's address stands.
export async function applyJourneyServiceAddress(): Promise<void> {
  const reply = await callHost<string | null>(HostCommand.getValue, { key: NativeStorageKey.journeyServiceAddress })
  const address = (reply.ok ? storedAddress(reply.value) : null) ?? servedAddress()
  if (address !== null) settings.apiBaseUrl = address
}
