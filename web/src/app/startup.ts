import { probeServiceHealth } from '../platform/connection/serviceProbe.ts'
import { HttpTelemetryInterceptor } from '../platform/telemetry/httpTelemetryInterceptor.ts'
import { ConsoleCapture } from '../platform/telemetry/consoleCapture.ts'
import { TelemetryLogger } from '../platform/telemetry/telemetryLogger.ts'
import { VersionService } from '../platform/version/versionService.ts'
import { createQueryClient } from './queryClient.ts'
import { startApplication, type PageFrame } from './startApplication.tsx'

function listenForUnhandledFailures(): void {
  window.addEventListener('error', (event) => {
    TelemetryLogger.error('app.unhandled.error', event.message || 'Unhandled application error', {
      error: event.error as unknown,
      filename: event.filename,
      line: event.lineno,
      column: event.colno,
    })
    console.error(event.error ?? event.message)
  })
  window.addEventListener('unhandledrejection', (event) => {
    TelemetryLogger.error('app.unhandled.rejection', 'Unhandled promise rejection', { error: event.reason as unknown })
  })
}

// Old service workers and their caches would serve a stale page.
async function removeServiceWorkers(): Promise<void> {
  if (!('serviceWorker' in navigator)) return
  const registrations = await navigator.serviceWorker.getRegistrations()
  const coversPage = registrations.some((registration) => location.href.startsWith(registration.scope))
  await Promise.all(registrations.map((registration) => registration.unregister()))
  if ('caches' in window) await Promise.all((await caches.keys()).map((name) => caches.delete(name)))
  if (coversPage) location.reload()
}

// After every module has set itself up, in this order. The journey build's
// entry passes the frame that can mount a single screen instead.
export async function runStartup(Frame?: PageFrame): Promise<void> {
  VersionService.installFetchInterceptor()
  HttpTelemetryInterceptor.install()
  ConsoleCapture.install()
  probeServiceHealth()
  const queryClient = createQueryClient()
  listenForUnhandledFailures()
  removeServiceWorkers().catch(() => undefined)
  await startApplication(queryClient, Frame)
}
