import { OfflineSalesQueue } from '../shared/offlineSales/offlineSalesQueue.ts'

// The journey build lets the desktop journeys queue and read offline sales
// before a selling screen exists; other builds expose nothing.
export function exposeJourneyHandles(): void {
  if (import.meta.env.MODE !== 'journey') return
  Object.assign(window, {
    quillmarJourney: {
      queueSale: async (payload: Record<string, unknown>) => (await OfflineSalesQueue.queueSale(payload)).id,
      storedSales: () => OfflineSalesQueue.getAllSales(),
    },
  })
}
