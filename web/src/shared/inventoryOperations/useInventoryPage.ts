import { useCallback, useState } from 'react'
import { useQuery, type QueryKey, type UseQueryOptions } from '@tanstack/react-query'
import { describeError } from '../../platform/api/describeError.ts'
import { useSingleFlight } from '../../kit/singleFlight.ts'

export interface StatusLine {
  tone: 'danger' | 'success' | 'warning'
  text: string
}

export const LoadFailedText = 'Unable to load this inventory page.'
export const OperationFailedText = 'Operation failed.'

export interface RunStep<T> {
  operation: () => Promise<T>
  success: string | ((result: T) => string)
  // The page's own words for a failure the service does not explain.
  failure?: string
  // What to reload after the operation; the page's own list when not given.
  reload?: () => Promise<unknown>
}

// The loader of an inventory page: its list read on entry, and actions run
// one at a time, each followed by a reload and reported in the status line.
// A failed action keeps the rows; a success whose reload fails still reads as
// a success, with the refresh warning beside it.
// `list` is the query options of the page's list, from its feature's queries module.
export function useInventoryPage<Row, Key extends QueryKey = QueryKey>(list: UseQueryOptions<Row[], Error, Row[], Key>, options: { enabled?: boolean; loadFailure?: string } = {}) {
  const query = useQuery({ ...list, retry: false, enabled: options.enabled ?? true })
  const { busy, start } = useSingleFlight()
  const [status, setStatus] = useState<StatusLine | null>(null)
  const reloadList = query.refetch
  const run = useCallback(
    async <T,>(step: RunStep<T>): Promise<boolean> => {
      const outcome = await start(
        {
          run: step.operation,
          success: (result: T) => (typeof step.success === 'string' ? step.success : step.success(result)),
          failure: step.failure ?? OperationFailedText,
          reload: step.reload ?? (async () => {
            const reloaded = await reloadList()
            if (reloaded.isError) throw reloaded.error
          }),
        },
        { quiet: true },
      )
      if (outcome.kind === 'done') setStatus({ tone: 'success', text: outcome.message })
      else if (outcome.kind === 'done-stale') setStatus({ tone: 'warning', text: `${outcome.message} ${outcome.warning}` })
      else if (outcome.kind === 'failed') setStatus({ tone: 'danger', text: outcome.message })
      return outcome.kind === 'done' || outcome.kind === 'done-stale'
    },
    [start, reloadList],
  )
  const loadFailure: StatusLine | null = query.isError ? { tone: 'danger', text: describeError(query.error, options.loadFailure ?? LoadFailedText) } : null
  return {
    rows: query.data ?? [],
    loaded: query.isSuccess,
    loading: query.isFetching,
    busy,
    // An action's outcome is newer than the load it followed.
    status: status ?? loadFailure,
    dismiss: () => { setStatus(null) },
    refresh: () => { setStatus(null); void reloadList() },
    run,
  }
}

export type InventoryPage<Row> = ReturnType<typeof useInventoryPage<Row>>
