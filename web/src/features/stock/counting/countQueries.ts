import { useContext, useEffect, useState } from 'react'
import { useQuery, useQueryClient } from '@tanstack/react-query'
import { NotificationContext } from '../../../shared/notifications/useNotifications.ts'
import { InventoryOperationsService as Operations } from '../../../shared/inventoryOperations/inventoryOperationsService.ts'
import { countKeys } from '../queryKeys.ts'
import { StockCountReads as Reads } from './stockCountService.ts'

// The query options of each read; the counts are the service's, so none is retried.
export const CountQueries = {
  sessions: () => ({ ...Reads.getSessions.query(countKeys.sessions()), staleTime: 60_000, refetchOnMount: 'always' as const, retry: false }),
  session: (id: number) => ({ ...Reads.getSession.query(countKeys.session(id), { params: id }), retry: false }),
  counterResults: (id: number, productId: number) => ({ ...Reads.getCounterResults.query(countKeys.results(id, productId), { params: { id, productId } }), retry: false }),
  locations: (id: number) => ({ ...Reads.getLocations.query(countKeys.locations(id), { params: id }), retry: false }),
  storeLocations: (storeId: number | string) => ({ queryKey: countKeys.storeLocations(storeId), queryFn: () => Operations.listLocations(storeId), retry: false }),
  selectionItems: (mode: number) => ({ ...Reads.getSelectionItems.query(countKeys.selection(mode), { params: mode }), retry: false }),
  adjustmentTypes: () => ({ queryKey: countKeys.adjustmentTypes(), queryFn: () => Operations.listAdjustmentTypes(), retry: false }),
}

export const CountedNotification = 'stockCount.counted'
export const CountedText = 'New counter entry received. The master sheet has been updated.'
const RefreshMs = 30_000

export function useCountSessions() {
  return useQuery(CountQueries.sessions())
}

export function useCountSession(id: number) {
  return useQuery(CountQueries.session(id))
}

// The items a product scope can be made of.
export function useSelectionItems(mode: number, enabled: boolean) {
  return useQuery({ ...CountQueries.selectionItems(mode), enabled })
}

const sessionOf = (notification: { data: unknown; [member: string]: unknown }): unknown => {
  const data = notification.data as { sessionId?: unknown; SessionId?: unknown } | null
  return data?.sessionId ?? data?.SessionId ?? notification.sessionId
}

// The master sheet: read on open, every 30 seconds while the page is seen and
// the session open, and at once when a counter's entry for it is announced.
// A newer read cancels an older one still under way, so the newest wins; a
// failed refresh keeps the sheet that was shown.
export function useMasterSheet(id: number, open: boolean) {
  const client = useQueryClient()
  const sheet = useQuery({
    ...Reads.getMasterSheet.query(countKeys.sheet(id), { params: id }),
    refetchInterval: open ? RefreshMs : false,
    refetchIntervalInBackground: false,
    retry: false,
  })
  const subscribe = useContext(NotificationContext)?.subscribe
  const [announced, setAnnounced] = useState(false)
  useEffect(() => {
    if (!subscribe || !open) return
    return subscribe(CountedNotification, (notification) => {
      if (String(sessionOf(notification)) !== String(id)) return
      void client.refetchQueries({ queryKey: countKeys.sheet(id) }, { cancelRefetch: true }).then(() => { setAnnounced(true) })
    })
  }, [subscribe, open, id, client])
  return { sheet, announced, dismissAnnouncement: () => { setAnnounced(false) } }
}
