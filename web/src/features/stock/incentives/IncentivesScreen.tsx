import { useMemo, useState } from 'react'
import { useQueryClient } from '@tanstack/react-query'
import { Plus } from 'lucide-react'
import { Button } from '../../../kit/Button.tsx'
import { Stats } from '../../../kit/dataPage/DataPageParts.tsx'
import { Menu, MenuItem } from '../../../kit/Menu.tsx'
import { SearchBar } from '../../../kit/SearchBar.tsx'
import { StateMessage } from '../../../kit/StateMessage.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { recordedNotice, recordsReadBack, UnconfirmedNotice, useWrite, type WriteResult } from '../../../shared/attemptKeys/index.ts'
import { InventoryOperationsService as Operations, InventoryWrites } from '../../../shared/inventoryOperations/inventoryOperationsService.ts'
import { InventoryPageFrame } from '../../../shared/inventoryOperations/InventoryPageFrame.tsx'
import { dateCell, moneyCell } from '../../../shared/inventoryOperations/rowRules.ts'
import { SelectableTable } from '../../../shared/inventoryOperations/SelectableTable.tsx'
import { OperationFailedText, useInventoryPage, type StatusLine } from '../../../shared/inventoryOperations/useInventoryPage.ts'
import { stockKeys } from '../../../shared/stock/keys.ts'
import { incentiveKeys } from '../queryKeys.ts'
import { IncentiveDialog } from './IncentiveDialog.tsx'
import { Activities, activityName, incentiveStats, matchesIncentive, type Activity, type IncentiveBody } from './incentiveRules.ts'
import './incentives.css'
import { StockQueries } from '../stockQueries.ts'

// Columns a phone leaves out, so the list fits without scrolling sideways.
const Wide = 'incentive-wide'

const RefreshText = ' The list could not be refreshed; reload the page to see it.'

// Free stock received from suppliers or given to customers without treating
// it as a purchase. Recording one moves stock, so it goes under a key.
const valueOf = (body: IncentiveBody): number => body.items.reduce((sum, item) => sum + item.quantity * item.unitCost, 0)
const incentiveReadBack = recordsReadBack(
  async (body: IncentiveBody) => (await Operations.incentives()).filter((row) => Number(row.typeId) === body.typeId && Number(row.value) === valueOf(body)).map((row) => ({ no: row.no })),
  (row): unknown => row,
  'the incentives and samples list',
)

export function IncentivesScreen() {
  const client = useQueryClient()
  const page = useInventoryPage(StockQueries.incentives())
  const [search, setSearch] = useState('')
  const [activity, setActivity] = useState<Activity | null>(null)
  const [outcome, setOutcome] = useState<StatusLine | null>(null)
  const [refusal, setRefusal] = useState<string | null>(null)
  const record = useWrite<IncentiveBody, unknown>({
    endpoint: InventoryWrites.post,
    kind: 'stock-incentive',
    scope: 'incentives',
    send: (body, signal) => Operations.createIncentive({ ...body }, signal),
    // Known by no key: the list shows whether one of its kind and value landed.
    readBack: incentiveReadBack,
    reload: async () => {
      await client.invalidateQueries({ queryKey: stockKeys.all })
      await client.refetchQueries({ queryKey: incentiveKeys.lists() }, { throwOnError: true })
    },
  })
  const settle = (result: WriteResult<unknown>, body: IncentiveBody | null) => {
    if (result.kind === 'confirmed') {
      setActivity(null)
      setRefusal(null)
      const recorded = `${activityName(body?.typeId)} recorded.`
      setOutcome({ tone: result.reloaded ? 'success' : 'warning', text: `${result.recorded === true ? recordedNotice(recorded) : recorded}${result.reloaded ? '' : RefreshText}` })
    } else if (result.kind === 'refused') setRefusal(describeError(result.error, OperationFailedText))
  }
  const retry = () => {
    const body = record.body
    void record.retry().then((result) => { settle(result, body) })
  }
  const close = () => {
    record.cancel()
    setRefusal(null)
    setActivity(null)
  }
  const shown = useMemo(() => page.rows.filter((row) => matchesIncentive(row, search)), [page.rows, search])
  const stats = incentiveStats(page.rows)
  return (
    <InventoryPageFrame
      title="Stock Incentives & Samples"
      description="Free stock received from suppliers or given to customers without treating it as a purchase."
      page={{ ...page, busy: page.busy || record.busy, status: outcome ?? page.status, dismiss: () => { setOutcome(null); page.dismiss() } }}
      tools={
        <Menu trigger={<Button variant="primary" icon={<Plus aria-hidden="true" size={16} />}>New activity</Button>}>
          {Activities.map((entry) => (
            <MenuItem key={entry.label} onSelect={() => { setOutcome(null); setActivity(entry) }}>{entry.label}</MenuItem>
          ))}
        </Menu>
      }
    >
      {activity === null && <UnconfirmedNotice write={record} onRetry={retry} />}
      <div className="incentives-body">
        <Stats
          stats={[
            { key: 'activities', label: 'Activities', value: String(stats.activities) },
            { key: 'incentives', label: 'Incentives', value: String(stats.incentives) },
            { key: 'samples', label: 'Samples', value: String(stats.samples) },
            { key: 'value', label: 'Total value', value: moneyCell(stats.totalValue) },
          ]}
        />
        <SearchBar value={search} onChange={setSearch} placeholder="Search reference, store, supplier or customer, activity…" />
        {page.loading && !page.loaded ? (
          <StateMessage kind="empty" title="Loading..." />
        ) : (
          <SelectableTable
            label="Incentives and samples"
            rows={shown}
            columns={[
              { key: 'no', header: 'Reference' },
              { key: 'enteredOn', header: 'Date', className: Wide, cell: (row) => dateCell(row.enteredOn) },
              { key: 'store', header: 'Store', className: Wide },
              { key: 'transactor', header: 'Supplier or customer', className: 'incentive-party' },
              { key: 'typeId', header: 'Activity', className: Wide, cell: (row) => activityName(row.typeId) },
              { key: 'value', header: 'Value', className: 'num', cell: (row) => moneyCell(row.value) },
              { key: 'enteredBy', header: 'Entered by', className: Wide },
            ]}
            emptyText="No incentives or samples recorded yet."
          />
        )}
      </div>
      {activity && (
        <IncentiveDialog
          activity={activity}
          write={record}
          failure={refusal}
          onSubmit={(body) => { setRefusal(null); void record.submit(body).then((result) => { settle(result, body) }) }}
          onRetry={retry}
          onClose={close}
        />
      )}
    </InventoryPageFrame>
  )
}
