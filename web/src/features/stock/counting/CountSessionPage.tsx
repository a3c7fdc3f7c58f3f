import { useMemo, useState } from 'react'
import { useQueryClient } from '@tanstack/react-query'
import { Alert } from '../../../kit/Alert.tsx'
import { Badge } from '../../../kit/Badge.tsx'
import { Button } from '../../../kit/Button.tsx'
import { ConfirmDialog } from '../../../kit/ConfirmDialog.tsx'
import { DataPage, type DataColumn } from '../../../kit/dataPage/index.ts'
import { describeError } from '../../../platform/api/describeError.ts'
import { downloadBlob } from '../../../platform/export/csv.ts'
import { countKeys } from '../queryKeys.ts'
import { CountedText, useCountSession, useMasterSheet } from './countQueries.ts'
import { stockKeys } from '../../../shared/stock/keys.ts'
import { countSheetCsv, inCountFilter, nairaText, sheetFileName, sheetStatus, type CountFilter } from './countRules.ts'
import { CountFilters } from './CountFilters.tsx'
import { inFacets, inRanges, type FacetChoice, type QuantityRanges } from './countFacets.ts'
import { FinaliseDialog } from './FinaliseDialog.tsx'
import { ProductCountsDialog } from './ProductCountsDialog.tsx'
import { InvitationDialog } from './InvitationDialog.tsx'
import { LocationsDialog } from './LocationsDialog.tsx'
import { counterLink, hasCounterAddress, NoCounterAddressText } from './counterLink.ts'
import { BusinessService } from '../../../platform/business/businessService.ts'
import { settings } from '../../../platform/config/settings.ts'
import { StockCountService, type SheetItem } from './stockCountService.ts'
import { JoinedTexts } from '../../../kit/JoinedTexts.tsx'
import { dayTimeText } from '../../../shared/format/formatters.ts'
import { SheetFigures } from './SheetFigures.tsx'

interface Props {
  id: number
  canManage: boolean
  onBack: () => void
  onCancelled: (id: number) => void
}

const ReadOnlyText = 'This session is available for review only. Counts, locations, invitations, and inventory adjustments can no longer be changed.'

const signed = (value: number): string => (value > 0 ? `+${String(value)}` : String(value))

export function CountSessionPage({ id, canManage, onBack, onCancelled }: Props) {
  const client = useQueryClient()
  const session = useCountSession(id)
  const open = session.data !== undefined && !session.data.completed
  const { sheet, announced, dismissAnnouncement } = useMasterSheet(id, open)
  const [search, setSearch] = useState('')
  const [filter, setFilter] = useState<CountFilter>('')
  const [facets, setFacets] = useState<FacetChoice>({})
  const [ranges, setRanges] = useState<QuantityRanges>({})
  const [status, setStatus] = useState<{ tone: 'success' | 'danger'; text: string } | null>(null)
  const [finalising, setFinalising] = useState(false)
  const [cancelling, setCancelling] = useState(false)
  const [settingUp, setSettingUp] = useState(false)
  const [cancelBusy, setCancelBusy] = useState(false)
  const [detail, setDetail] = useState<SheetItem | null>(null)
  const [invitation, setInvitation] = useState<{ link: string; expires: string } | null>(null)
  const [invited, setInvited] = useState(false)
  const [askAgain, setAskAgain] = useState(false)
  const items = useMemo(() => sheet.data?.items ?? [], [sheet.data])
  const needle = search.trim().toLowerCase()
  const shown = items.filter((item) => inCountFilter(item, filter) && inFacets(item, facets) && inRanges(item, ranges) && (needle === '' || [item.description, item.code, item.brand, item.category, item.manufacturer].some((text) => text.toLowerCase().includes(needle))))
  const manages = canManage && open
  const summary = sheet.data?.summary
  const reload = () => Promise.all([session.refetch(), sheet.refetch(), client.invalidateQueries({ queryKey: countKeys.sessions() })])

  const download = () => {
    if (shown.length === 0) {
      setStatus({ tone: 'danger', text: 'There are no products matching the current filters to download.' })
      return
    }
    downloadBlob(sheetFileName(session.data?.description ?? ''), countSheetCsv(shown, open), 'text/csv;charset=utf-8')
    setStatus({ tone: 'success', text: 'Stock-count sheet downloaded.' })
  }
  const cancel = () => {
    setCancelBusy(true)
    StockCountService.closeSession(id).then(
      () => {
        void client.invalidateQueries({ queryKey: countKeys.all })
        onCancelled(id)
      },
      (error: unknown) => {
        setCancelBusy(false)
        setCancelling(false)
        setStatus({ tone: 'danger', text: describeError(error, 'Unable to cancel the stock-count session.') })
      },
    )
  }
  const invite = () => {
    setAskAgain(false)
    const sessionName = session.data?.description ?? ''
    // No invitation is made that no counter could open.
    if (!hasCounterAddress(settings.stockCounterUrl)) {
      setStatus({ tone: 'danger', text: NoCounterAddressText })
      return
    }
    Promise.all([StockCountService.createInvitation(id), BusinessService.getPersistedTenantId()]).then(
      ([created, businessId]) => {
        const link = counterLink(settings.stockCounterUrl, { token: created.token, businessId: businessId ?? '', sessionName })
        if (link === null) {
          setStatus({ tone: 'danger', text: NoCounterAddressText })
          return
        }
        setInvited(true)
        setInvitation({ link, expires: created.expires })
      },
      (error: unknown) => { setStatus({ tone: 'danger', text: describeError(error, 'Unable to create a counter invitation.') }) },
    )
  }
  const columns: DataColumn<SheetItem>[] = [
    { key: 'product', header: 'Product', render: (item) => (<div><button type="button" className="count-product" onClick={() => { setDetail(item) }}>{item.description}</button><div className="muted"><JoinedTexts texts={[item.code, item.unit, item.location]} /></div></div>) },
    {
      key: 'activity',
      header: 'Count activity',
      render: (item) => (
        <div>
          <SheetFigures figures={[['Frequency', item.countFrequency], ['Counters', item.counterCount], ['Updated', dayTimeText(item.lastUpdated)]]} />
          {open && item.stockChangedDuringCount && <Badge tone="warning">Stock changed while counting</Badge>}
        </div>
      ),
    },
    {
      key: 'position',
      header: 'Stock position',
      render: (item) => <SheetFigures figures={[['Initial', item.initialStock], ['Current (first count)', item.currentStock], ['Counted', item.counted ?? '—']]} />,
    },
    {
      key: 'adjustment',
      header: 'Adjustment',
      render: (item) => (
        <SheetFigures
          figures={[
            ['Adjust by', <strong key="by">{signed(item.adjustBy)}</strong>],
            ['Status', <Badge key="status" tone={{ Uncounted: 'neutral', Matched: 'success', Higher: 'info', Lower: 'danger' }[sheetStatus(item)] as 'neutral'}>{sheetStatus(item)}</Badge>],
            ['Current / projected', `${String(item.currentStock)} / ${String(item.currentStock + item.adjustBy)}`],
          ]}
        />
      ),
    },
    {
      key: 'impact',
      header: 'Financial impact',
      render: (item) => (
        <SheetFigures
          figures={[
            ['Cost / price', `${nairaText(item.cost)} / ${nairaText(item.price)}`],
            ['Value', nairaText(item.value)],
            ['Gain / loss', item.gain > 0 ? `+${nairaText(item.gain)}` : item.loss > 0 ? `−${nairaText(item.loss)}` : nairaText(0)],
          ]}
        />
      ),
    },
  ]
  const title = session.data ? session.data.description : 'Stock-count session'
  return (
    <DataPage>
      <DataPage.StickyHeader>
        <DataPage.Title
          title={title}
          actions={
            <>
              <Button onClick={onBack}>Back to sessions</Button>
              <Button onClick={download}>Download count sheet</Button>
              {manages && <Button onClick={() => { if (invited) setAskAgain(true); else invite() }}>{invited ? 'Generate new counter QR code' : 'Generate counter QR code'}</Button>}
              {manages && <Button onClick={() => { setSettingUp(true) }}>Set up locations</Button>}
              {manages && <Button variant="danger" onClick={() => { setCancelling(true) }}>Cancel session</Button>}
              {manages && <Button variant="primary" onClick={() => { setFinalising(true) }}>Finalise stock count</Button>}
            </>
          }
        />
        <DataPage.SearchBar value={search} onChange={setSearch} placeholder="Search product, code, brand, category..." />
      </DataPage.StickyHeader>
      <p className="muted">{session.data ? `Stock-count session · ${session.data.store || `Store ${String(session.data.storeId)}`} · ${session.data.completed ? 'Finalized' : 'In progress'}` : 'Stock-count session'}</p>
      {session.isError && <Alert>{describeError(session.error, 'Unable to load the stock-count master sheet.')}</Alert>}
      {session.data?.completed && <Alert tone="info">{ReadOnlyText}</Alert>}
      {announced && <Alert tone="info" action={<Button size="sm" variant="ghost" onClick={dismissAnnouncement}>Dismiss</Button>}>{CountedText}</Alert>}
      {status && <Alert tone={status.tone} action={<Button size="sm" variant="ghost" onClick={() => { setStatus(null) }}>Dismiss</Button>}>{status.text}</Alert>}
      {sheet.isError && !sheet.data && <Alert>{describeError(sheet.error, 'Unable to load the stock-count master sheet.')}</Alert>}
      {summary && (
        <DataPage.Stats
          stats={[
            { key: 'products', label: 'Products', value: summary.totalProducts },
            { key: 'counted', label: 'Counted products', value: summary.productsAdjusted },
            { key: 'entries', label: 'Count entries', value: summary.countEntries },
            { key: 'counters', label: 'Active counters', value: summary.activeCounters },
            ...(canManage ? [{ key: 'gain', label: 'Estimated gain', value: nairaText(summary.estimatedGain) }, { key: 'loss', label: 'Estimated loss', value: nairaText(summary.estimatedLoss) }] : []),
          ]}
        />
      )}
      <CountFilters sessionId={id} items={items} filter={filter} onFilter={setFilter} facets={facets} onFacets={setFacets} ranges={ranges} onRanges={setRanges} />
      <DataPage.Table columns={columns} rows={shown} getRowKey={(item) => item.productId} isLoading={sheet.isLoading} emptyTitle="No products match" />
      {detail && <ProductCountsDialog sessionId={id} item={detail} canRecord={manages} onClose={() => { setDetail(null) }} />}
      {settingUp && session.data && <LocationsDialog sessionId={id} storeId={session.data.storeId} store={session.data.store} onClose={() => { setSettingUp(false) }} />}
      {invitation && <InvitationDialog link={invitation.link} expires={invitation.expires} onClose={() => { setInvitation(null) }} />}
      <ConfirmDialog
        open={askAgain}
        title="Generate new counter QR code"
        message="This creates an additional QR code. Existing QR codes remain valid until they expire or the session is closed."
        confirmLabel="Generate"
        variant="primary"
        onClose={() => { setAskAgain(false) }}
        onConfirm={invite}
      />
      {finalising && (
        <FinaliseDialog
          sessionId={id}
          changedProducts={items.filter((item) => item.stockChangedDuringCount).length}
          reload={reload}
          onClose={() => { setFinalising(false) }}
          onFinalised={() => {
            setFinalising(false)
            // The finalised figures are now the stores' stock.
            void Promise.all([countKeys.all, stockKeys.all].map((queryKey) => client.invalidateQueries({ queryKey })))
            onBack()
          }}
        />
      )}
      <ConfirmDialog
        open={cancelling}
        title="Cancel stock-count session?"
        message="Cancelling permanently deletes this session and all submitted counts. No inventory adjustments will be posted and the session cannot be recovered."
        cancelLabel="No, keep session"
        confirmLabel="Yes, cancel session"
        loading={cancelBusy}
        onClose={() => { setCancelling(false) }}
        onConfirm={cancel}
      />
    </DataPage>
  )
}
