import { existsSync, readFileSync, renameSync, writeFileSync } from 'node:fs'
import { restoreSnapshot, snapshotText } from '../../src/test/stateSnapshot.ts'
import { addDemoBusiness } from './demoBusiness.ts'
import { startFakeService, type FakeService } from './fakeService.ts'

// The demonstration business's service, its day kept in one file: read back
// at start, written whole (a temporary file renamed over it) a moment after
// each request and when it stops, so a restart keeps every record and never
// hands out a receipt number twice.

export interface DemoService {
  service: FakeService
  stop: () => Promise<void>
}

const SaveEveryMs = 500

function recordsOf(service: FakeService): Record<string, unknown> {
  // The request log is the fake's own tracing, not the business's records.
  const sales: Partial<FakeService['sales']> = { ...service.sales }
  delete sales.requests
  return { screens: service.screens, business: service.business, reports: service.reports, sales }
}

function save(service: FakeService, dayFile: string): void {
  const temporary = `${dayFile}.tmp`
  writeFileSync(temporary, snapshotText(recordsOf(service)), { mode: 0o600 })
  renameSync(temporary, dayFile)
}

export async function startDemoService(origins: string[], port: number, dayFile: string | null): Promise<DemoService> {
  const service = await startFakeService(origins, port)
  addDemoBusiness(service)
  if (dayFile !== null && existsSync(dayFile)) {
    const records = recordsOf(service)
    restoreSnapshot(records, readFileSync(dayFile, 'utf8'))
  }
  let saved = service.requests.length
  const timer = dayFile === null ? null : setInterval(() => {
    if (service.requests.length === saved) return
    saved = service.requests.length
    save(service, dayFile)
  }, SaveEveryMs)
  return {
    service,
    stop: async () => {
      if (timer !== null) clearInterval(timer)
      if (dayFile !== null) save(service, dayFile)
      await service.stop()
    },
  }
}
