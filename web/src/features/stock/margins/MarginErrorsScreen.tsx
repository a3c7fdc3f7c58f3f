import { useMemo, useState } from 'react'
import { useQueryClient } from '@tanstack/react-query'
import { Button } from '../../../kit/Button.tsx'
import { SearchBar } from '../../../kit/SearchBar.tsx'
import { StateMessage } from '../../../kit/StateMessage.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { recordedNotice, UnconfirmedNotice, useWrite, type ReadBack } from '../../../shared/attemptKeys/index.ts'
import { InventoryOperationsService as Operations, InventoryWrites } from '../../../shared/inventoryOperations/inventoryOperationsService.ts'
import { InventoryPageFrame } from '../../../shared/inventoryOperations/InventoryPageFrame.tsx'
import { dateCell, toggled } from '../../../shared/inventoryOperations/rowRules.ts'
import { SelectableTable } from '../../../shared/inventoryOperations/SelectableTable.tsx'
import { useInventoryPage, type StatusLine } from '../../../shared/inventoryOperations/useInventoryPage.ts'
import { BatchSizes, DefaultBatchSize, resolutionText } from './marginResolution.ts'
import { StockQueries } from '../stockQueries.ts'

interface Resolution {
  productIds: number[]
  limit: number
}

// The open records a resolution takes from: the chosen products', else all.
const openRecords = async (resolution: Resolution): Promise<number> =>
  (await Operations.listMargins())
    .filter((row) => resolution.productIds.length === 0 || resolution.productIds.includes(Number(row.productId)))
    .reduce((sum, row) => sum + (Number(row.count) || 0), 0)

// The service knows a resolution by no key: fewer open records show it landed.
const resolutionReadBack: ReadBack<Resolution, unknown> = {
  read: (resolution) => openRecords(resolution),
  landed: (before, after) => ((after as number) < (before as number) ? { result: { resolved: (before as number) - (after as number), remaining: after } } : null),
  where: 'the margin errors list',
}

const matches = (row: Record<string, unknown>, needle: string): boolean =>
  needle === '' || [row.code, row.description].some((value) => typeof value === 'string' && value.toLowerCase().includes(needle))

// Resolves stock-out records whose FIFO cost is still open: the chosen
// products, or the next records up to the batch size. A resolution moves
// stock cost, so it goes under a key and is never sent twice on its own.
export function MarginErrorsScreen() {
  const client = useQueryClient()
  const page = useInventoryPage(StockQueries.marginIssues())
  const [search, setSearch] = useState('')
  const [selected, setSelected] = useState<ReadonlySet<string>>(new Set())
  const [limit, setLimit] = useState(DefaultBatchSize)
  const [outcome, setOutcome] = useState<StatusLine | null>(null)
  const resolve = useWrite<Resolution, unknown>({
    endpoint: InventoryWrites.post,
    kind: 'margin-resolution',
    scope: 'margin-issues',
    send: (body, signal) => Operations.resolveMarginIssues(body, signal),
    readBack: resolutionReadBack,
    reload: () => client.refetchQueries({ queryKey: StockQueries.marginIssues().queryKey }, { throwOnError: true }),
  })
  const shown = useMemo(() => page.rows.filter((row) => matches(row, search.trim().toLowerCase())), [page.rows, search])
  const settle = (result: Awaited<ReturnType<typeof resolve.submit>>, done: string) => {
    if (result.kind === 'confirmed') {
      setSelected(new Set())
      const resolved = `${done} ${resolutionText(result.result)}`
      setOutcome({ tone: result.reloaded ? 'success' : 'warning', text: `${result.recorded === true ? recordedNotice(resolved) : resolved}${result.reloaded ? '' : ' The list could not be refreshed; reload the page to see the change.'}` })
    } else if (result.kind === 'refused') setOutcome({ tone: 'danger', text: describeError(result.error, 'Operation failed.') })
    else setOutcome(null)
  }
  const send = () => {
    const productIds = [...selected].map(Number)
    const done = productIds.length > 0 ? 'Selected errors resolved.' : 'Margin batch resolved.'
    void resolve.submit({ productIds, limit }).then((result) => { settle(result, done) })
  }
  const status = outcome ?? page.status
  return (
    <InventoryPageFrame
      title="Margin Errors"
      description="Products with stock-out records whose FIFO cost is still unresolved."
      page={{ ...page, busy: page.busy || resolve.busy, status, dismiss: () => { setOutcome(null); page.dismiss() } }}
      tools={
        <>
          <label className="kit-field margin-batch">
            <span className="kit-field__label">Batch size</span>
            <select className="kit-input" value={limit} disabled={resolve.locked} onChange={(event) => { setLimit(Number(event.target.value)) }}>
              {BatchSizes.map((size) => (
                <option key={size} value={size}>{size.toLocaleString('en-US')}</option>
              ))}
            </select>
          </label>
          <Button variant="primary" busy={resolve.busy} disabled={resolve.phase === 'unconfirmed'} onClick={send}>
            {selected.size > 0 ? `Resolve selected (${String(selected.size)})` : 'Resolve next batch'}
          </Button>
        </>
      }
    >
      <UnconfirmedNotice write={resolve} onRetry={() => void resolve.retry().then((result) => { settle(result, resolve.body?.productIds.length ? 'Selected errors resolved.' : 'Margin batch resolved.') })} />
      <SearchBar value={search} onChange={setSearch} placeholder="Search product code or description…" />
      {page.loading && !page.loaded ? (
        <StateMessage kind="empty" title="Loading..." />
      ) : (
        <SelectableTable
          label="Margin errors"
          rows={shown}
          selection={{
            selected,
            onToggle: (identity, on) => {
              if (!resolve.locked) setSelected(toggled(selected, identity, on))
            },
          }}
          columns={[
            { key: 'code', header: 'Code' },
            { key: 'description', header: 'Product' },
            { key: 'count', header: 'Affected stock-outs', className: 'num' },
            { key: 'totalStockOut', header: 'Total stock out', className: 'num' },
            { key: 'from', header: 'From', cell: (row) => dateCell(row.from) },
            { key: 'to', header: 'To', cell: (row) => dateCell(row.to) },
          ]}
          emptyText="No items found."
        />
      )}
    </InventoryPageFrame>
  )
}
