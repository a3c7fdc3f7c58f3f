import { Acknowledged } from '../api/acknowledged.ts'
import { endpoint } from '../api/endpoint.ts'
import { ConnectionMonitor } from './connectionMonitor.ts'

const ProbeTimeoutMs = 10_000

// Asked as no one and never from the browser's cache; a refusal is only an
// answer here, so it restarts no set-up and is not reported.
const askHealth = endpoint({
  method: 'GET',
  path: '/environment/health',
  reply: Acknowledged,
  read: 'json',
  access: 'anonymous',
  label: 'Health check',
  options: { timeoutMs: ProbeTimeoutMs, cache: 'no-store', restartSetup: false },
})

// While the business service does not answer, the connection monitor asks
// its health check whether it is back; any answer will do.
export function probeServiceHealth(): void {
  ConnectionMonitor.probeWith(() => askHealth())
}
