import { ApiClient } from '../api/apiClient.ts'
import { ConnectionMonitor } from './connectionMonitor.ts'

const ProbeTimeoutMs = 10_000

// While the business service does not answer, the connection monitor asks
// its health check whether it is back; any answer will do.
export function probeServiceHealth(): void {
  ConnectionMonitor.probeWith(() =>
    ApiClient.get('/environment/health', { reply: 'json', timeoutMs: ProbeTimeoutMs, identity: 'none', authorization: 'none', cache: 'no-store' }),
  )
}
