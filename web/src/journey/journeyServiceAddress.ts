import { settings } from '../platform/config/settings.ts'
import { callHost } from '../platform/host/hostBridge.ts'
import { HostCommand } from '../platform/host/hostCommands.ts'
import { NativeStorageKey } from '../platform/storage/storageKeys.ts'

// Only a service on this machine's loopback address is taken.
const LoopbackService = /^http:\/\/127\.0\.0\.1:\d{1,5}$/

function storedAddress(text: unknown): string | null {
  if (typeof text !== 'string') return null
  try {
    const address = JSON.parse(text) as unknown
    return typeof address === 'string' && LoopbackService.test(address) ? address : null
  } catch {
    return null
  }
}

// The desktop journeys start their fake business service on a free port and
// leave its address in the program's storage before the program starts, so
// one journey build serves any port. Without it the build's address stands.
export async function applyJourneyServiceAddress(): Promise<void> {
  const reply = await callHost<string | null>(HostCommand.getValue, { key: NativeStorageKey.journeyServiceAddress })
  const address = reply.ok ? storedAddress(reply.value) : null
  if (address !== null) settings.apiBaseUrl = address
}
