import { useContext, useEffect, useState } from 'react'
import { useQuery, useQueryClient } from '@tanstack/react-query'
import { NotificationContext } from '../../../shared/notifications/useNotifications.ts'
import { StockCountService } from './stockCountService.ts'

export const countKeys = {
  all: ['stock-count'] as const,
  sessions: () => ['stock-count', 'sessions'] as const,
  session: (id: number) => ['stock-count', 'session', id] as const,
  sheet: (id: number) => ['stock-count', 'sheet', id] as const,
  selection: (mode: number) => ['stock-count', 'selection', mode] as const,
}

export const CountedNotification = 'stockCount.counted'
export const CountedText = 'New counter entry received. The master sheet has been updated.'
const RefreshMs = 30_000

export function useCountSessions() {
  return useQuery({ queryKey: countKeys.sessions(), queryFn: StockCountService.getSessions, staleTime: 60_000, refetchOnMount: 'always', retry: false })
}

export function useCountSession(id: number) {
  return useQuery({ queryKey: countKeys.session(id), queryFn: () => StockCountService.getSession(id), retry: false })
}

// The items a product scope can be made of.
export function useSelectionItems(mode: number, enabled: boolean) {
  return useQuery({ queryKey: countKeys.selection(mode), queryFn: ({ signal }) => StockCountService.getSelectionItems(mode, signal), enabled, retry: false })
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
    queryKey: countKeys.sheet(id),
    queryFn: ({ signal }) => StockCountService.getMasterSheet(id, signal),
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
