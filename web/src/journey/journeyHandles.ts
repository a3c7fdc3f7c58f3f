import { OfflineSalesQueue } from '../shared/offlineSales/offlineSalesQueue.ts'

// The journey build lets the desktop journeys queue and read offline sales
// before a selling screen exists.
export function exposeJourneyHandles(): void {
  Object.assign(window, {
    quillmarJourney: {
      queueSale: async (payload: Record<string, unknown>) => (await OfflineSalesQueue.queueSale(payload)).id,
      storedSales: () => OfflineSalesQueue.getAllSales(),
    },
  })
}
