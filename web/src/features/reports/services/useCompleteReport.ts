import { useCallback, useEffect, useRef, useState } from 'react'
import { loadAllPages } from './loadAllPages.ts'
import type { ReportPage } from './reportPage.ts'

export const RevealStep = 1_000
export const RevealMarginPx = 600

export interface CompleteReportProgress {
  loadedCount: number
  totalCount: number | null
  complete: boolean
}

export type PageFetcher<Row> = (cursor: string | null, signal: AbortSignal) => Promise<ReportPage<Row>>

// One complete load at a time: a new load or a cancel voids every earlier one.
// Rows are shown a thousand at a time as the end marker nears the view.
export function useCompleteReport<Row>() {
  const [rows, setRows] = useState<Row[]>([])
  const [first, setFirst] = useState<ReportPage<Row> | null>(null)
  const [shownCount, setShownCount] = useState(RevealStep)
  const [loading, setLoading] = useState(false)
  const [progress, setProgress] = useState<CompleteReportProgress>({ loadedCount: 0, totalCount: null, complete: false })
  const [error, setError] = useState<unknown>(null)
  const version = useRef(0)
  const controller = useRef<AbortController | null>(null)
  const endMarker = useRef<HTMLDivElement>(null)

  const cancel = useCallback(() => {
    version.current += 1
    controller.current?.abort()
    controller.current = null
    setLoading(false)
  }, [])

  const load = useCallback(
    async (fetchPage: PageFetcher<Row>) => {
      cancel()
      const mine = ++version.current
      const abort = new AbortController()
      controller.current = abort
      const current = () => mine === version.current
      setLoading(true)
      setError(null)
      setRows([])
      setFirst(null)
      setShownCount(RevealStep)
      setProgress({ loadedCount: 0, totalCount: null, complete: false })
      let isFirst = true
      try {
        const result = await loadAllPages(
          async (cursor) => {
            const page = await fetchPage(cursor, abort.signal)
            if (isFirst && current()) setFirst(page)
            isFirst = false
            return page
          },
          {
            isCancelled: () => !current(),
            onProgress: (step) => {
              if (!current()) return
              setRows([...step.items])
              setProgress({ loadedCount: step.loadedCount, totalCount: step.totalCount, complete: !step.hasMore })
            },
          },
        )
        if (result.status === 'cancelled' || !current()) return
        setLoading(false)
      } catch (failure) {
        if (!current()) return
        setRows([])
        setError(failure)
        setLoading(false)
      }
    },
    [cancel],
  )

  useEffect(() => {
    const marker = endMarker.current
    if (!marker || typeof IntersectionObserver === 'undefined' || shownCount >= rows.length) return
    const observer = new IntersectionObserver(
      (entries) => {
        if (entries.some((entry) => entry.isIntersecting)) setShownCount((count) => count + RevealStep)
      },
      { rootMargin: `0px 0px ${String(RevealMarginPx)}px 0px` },
    )
    observer.observe(marker)
    return () => {
      observer.disconnect()
    }
  }, [rows.length, shownCount])

  useEffect(() => cancel, [cancel])

  return {
    rows,
    shownRows: rows.slice(0, shownCount),
    hasMoreShown: shownCount < rows.length,
    firstPage: first,
    loading,
    progress,
    error,
    endMarker,
    load,
    cancel,
  }
}
