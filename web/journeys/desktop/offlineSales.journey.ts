import { describe, expect, it } from 'vitest'
import { existsSync } from 'node:fs'
import { readdir, readFile, rm } from 'node:fs/promises'
import { join } from 'node:path'
import { programJourney, signedInProgram } from './programJourney.ts'
import { killPrograms } from './programProcesses.ts'
import { waitFor, type Session } from './webDriver.ts'

// Offline sales through the real program: the host's recovery file, a killed
// program, a lost reply, and exactly one sale at the service in the end.
const OfflineRoutes = ['POST /sales/submit-offline', 'POST /sales/submit-offline/batch']
const UploadWaitMs = 180_000
const journey = programJourney('offline-sales')

// What these journeys use of the fake service's selling side.
interface SalesFake {
  book: { sales: { uniqueReference: string | null }[] }
  requests: { method: string; path: string; body: unknown }[]
  setFault: (route: string, fault: { drop?: boolean; applyThenDrop?: boolean; times?: 'once' | 'always' } | null) => void
}
const salesFakeOrNull = (): SalesFake | null => (journey.service as unknown as { sales?: SalesFake }).sales ?? null
const salesFake = (): SalesFake => {
  const fake = salesFakeOrNull()
  if (!fake) throw new Error('the fake service has no selling side')
  return fake
}

const recoveryFile = (id: string): string => join(journey.home, 'data', 'Dornvale', 'QuillmarOfflineRecovery', `${id}.json`)
const browserProfile = (): string => join(journey.home, 'data', 'com.dornvale.quillmar')

const saleFor = (reference: string) => ({
  items: [{ itemId: 1, quantity: 1, price: 1500, type: 0 }],
  payments: [{ mode: 0, amount: 1500 }],
  customer: { id: 0 },
  uniqueReference: reference,
  offlineCapturedAt: new Date().toISOString(),
})

const queueSale = (session: Session, reference: string): Promise<string> =>
  session.execute<string>('return window.quillmarJourney.queueSale(arguments[0])', [saleFor(reference)])
const storedSales = (session: Session): Promise<{ id: string; status: string }[]> =>
  session.execute('return window.quillmarJourney.storedSales()')
const heldSales = (reference: string) => salesFake().book.sales.filter((sale) => sale.uniqueReference === reference)
const uploadsOf = (reference: string, from = 0) =>
  salesFake().requests.slice(from).filter((request) => OfflineRoutes.includes(`${request.method} ${request.path}`) && JSON.stringify(request.body).includes(reference))

function blockUploads(blocked: boolean): void {
  for (const route of OfflineRoutes) salesFake().setFault(route, blocked ? { drop: true, times: 'always' } : null)
}

describe('offline sales in the desktop program', () => {
  it('keeps a sale queued offline in its host file through a kill and uploads it once from that file', async (context) => {
    context.skip(salesFakeOrNull() === null, 'the fake service has no selling side yet')
    const first = await signedInProgram(journey)
    blockUploads(true)
    const id = await queueSale(first, 'journey-offline-kill')
    const saved = JSON.parse(await waitFor(() => readFile(recoveryFile(id), 'utf8'), () => true, 'the recovery file')) as {
      requestPayload: { uniqueReference: string }
    }
    expect(saved.requestPayload.uniqueReference).toBe('journey-offline-kill')
    await killPrograms(journey.driver)
    // The driver still counts the killed program's session until it is closed.
    await first.close().catch(() => undefined)
    // Without the browser's own copy the sale can only come back from the host's file.
    await rm(browserProfile(), { recursive: true, force: true })
    blockUploads(false)
    const from = salesFake().requests.length
    const second = await signedInProgram(journey)
    await waitFor(() => storedSales(second), (sales) => sales.length === 0, 'the upload of the restored sale', UploadWaitMs)
    expect(heldSales('journey-offline-kill')).toHaveLength(1)
    expect(uploadsOf('journey-offline-kill', from)).toHaveLength(1)
    expect(existsSync(recoveryFile(id))).toBe(false)
    await second.close()
  }, UploadWaitMs + 60_000)

  it('ends with one sale at the service and nothing on the device when the reply was lost and the program killed', async (context) => {
    context.skip(salesFakeOrNull() === null, 'the fake service has no selling side yet')
    const first = await signedInProgram(journey)
    salesFake().setFault('POST /sales/submit-offline/batch', { applyThenDrop: true, times: 'once' })
    const id = await queueSale(first, 'journey-lost-reply')
    await first.execute('window.dispatchEvent(new Event("focus"))')
    await waitFor(() => Promise.resolve(heldSales('journey-lost-reply').length), (count) => count === 1, 'the sale applied at the service')
    // The reply was lost: the device keeps the sale for a retry.
    await waitFor(() => storedSales(first), (sales) => sales.length === 1 && sales[0].status === 'failed', 'the sale kept for a retry')
    await killPrograms(journey.driver)
    // The driver still counts the killed program's session until it is closed.
    await first.close().catch(() => undefined)
    const second = await signedInProgram(journey)
    await waitFor(() => storedSales(second), (sales) => sales.length === 0, 'the repeat upload', UploadWaitMs)
    expect(heldSales('journey-lost-reply')).toHaveLength(1)
    expect(uploadsOf('journey-lost-reply').length).toBeGreaterThanOrEqual(2)
    expect(existsSync(recoveryFile(id))).toBe(false)
    expect(await readdir(join(journey.home, 'data', 'Dornvale', 'QuillmarOfflineRecovery'))).toEqual([])
    await second.close()
  }, UploadWaitMs + 60_000)
})
