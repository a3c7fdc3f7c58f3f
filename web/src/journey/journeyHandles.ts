import { BusinessContext } from '../platform/api/requestIdentity.ts'
import { OfflineSalesQueue } from '../shared/offlineSales/offlineSalesQueue.ts'
import type { HostCall } from '../test/fakeHost.ts'

// The journey build lets the desktop journeys queue and read offline sales
// before a selling screen exists, and move the page to another outlet as
// another part of the page would; and read the prints a stand-in host took.
export function exposeJourneyHandles(hostPrints: (() => HostCall[]) | null): void {
  Object.assign(window, {
    quillmarJourney: {
      queueSale: async (payload: Record<string, unknown>) => (await OfflineSalesQueue.queueSale(payload)).id,
      storedSales: () => OfflineSalesQueue.getAllSales(),
      switchOutlet: (id: string) => {
        BusinessContext.setCurrentOutletId(id)
      },
      hostPrints: () => hostPrints?.() ?? [],
    },
  })
}
