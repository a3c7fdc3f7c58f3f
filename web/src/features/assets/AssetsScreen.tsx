import { useState } from 'react'
import { useQuery, useQueryClient } from '@tanstack/react-query'
import { Badge } from '../../kit/Badge.tsx'
import { Button } from '../../kit/Button.tsx'
import { ConfirmDialog } from '../../kit/ConfirmDialog.tsx'
import { DataPage, type DataColumn } from '../../kit/dataPage/index.ts'
import { showToast } from '../../kit/toastStore.ts'
import { formOfAsset, newAssetForm, type AssetForm } from './assetForm.ts'
import { ApproveAssetDialog, DeleteAssetDialog } from './AssetDecisionDialog.tsx'
import { AssetFormDialog } from './AssetFormDialog.tsx'
import { assetFailureText, FixedAssetService, type AssetRow, type Choice } from './assetService.ts'
import { AssetDetailsDialog, CategoryDialog } from './AssetDialogs.tsx'
import { AssetQueries } from './assetQueries.ts'
import { assetCatalogueKeys, assetKeys } from './queryKeys.ts'
import { isolatedText } from '../../kit/isolatedText.ts'
import './assets.css'

export type AssetTab = 'register' | 'categories'

const collator = new Intl.Collator(undefined, { numeric: true, sensitivity: 'base' })
const statusTone = (status: string): 'success' | 'info' | 'warning' => (status === 'Completed' || status === 'Approved' ? 'success' : status === 'In progress' ? 'info' : 'warning')

interface Confirming {
  title: string
  message: string
  run: () => Promise<string>
}

export function AssetsScreen({ initialTab = 'register' }: { initialTab?: AssetTab }) {
  const client = useQueryClient()
  const catalogue = useQuery(AssetQueries.catalogue())
  const assets = useQuery(AssetQueries.list())
  const [tab, setTab] = useState<AssetTab>(initialTab)
  const [search, setSearch] = useState('')
  const [sort, setSort] = useState<{ field: keyof AssetRow; ascending: boolean }>({ field: 'tagNo', ascending: true })
  const [form, setForm] = useState<{ assetId: number | null; values: AssetForm } | null>(null)
  const [confirming, setConfirming] = useState<Confirming | null>(null)
  const [confirmBusy, setConfirmBusy] = useState(false)
  const [confirmError, setConfirmError] = useState('')
  const [deciding, setDeciding] = useState<{ decision: 'approve' | 'delete'; asset: AssetRow } | null>(null)
  const [details, setDetails] = useState<number | null>(null)
  const [category, setCategory] = useState<Choice | null>(null)
  const can = catalogue.data?.capabilities ?? { manageAssets: false, approve: false, manageCategories: false }
  const reload = () => Promise.all([client.invalidateQueries({ queryKey: assetKeys.all }), client.invalidateQueries({ queryKey: assetCatalogueKeys.all })])

  const rows = assets.data ?? []
  const needle = search.trim().toLowerCase()
  const shown = rows
    .filter((row) => needle === '' || [row.tagNo, row.description, row.category, row.supplier, row.status].some((field) => field.toLowerCase().includes(needle)))
    .sort((a, b) => (sort.ascending ? 1 : -1) * collator.compare(String(a[sort.field]), String(b[sort.field])))
  const categories = (catalogue.data?.categories ?? []).filter((entry) => needle === '' || entry.description.toLowerCase().includes(needle))

  const confirm = (title: string, message: string, run: () => Promise<string>): void => {
    setConfirmError('')
    setConfirming({ title, message, run })
  }
  const runConfirmed = async (): Promise<void> => {
    if (!confirming || confirmBusy) return
    setConfirmBusy(true)
    try {
      showToast(await confirming.run(), 'success')
      setConfirming(null)
      await reload()
    } catch (failure) {
      setConfirmError(assetFailureText(failure))
    } finally {
      setConfirmBusy(false)
    }
  }
  const edit = async (row: AssetRow): Promise<void> => {
    try {
      setForm({ assetId: row.id, values: formOfAsset(await FixedAssetService.get(row.id)) })
    } catch (failure) {
      showToast(assetFailureText(failure), 'error')
    }
  }

  const columns: DataColumn<AssetRow>[] = [
    { key: 'tagNo', header: 'Asset tag', sortable: true, render: (row) => <><strong>{row.tagNo}</strong> <small>{row.description}</small></> },
    { key: 'category', header: 'Category', sortable: true },
    { key: 'purchaseDate', header: 'Purchase date', sortable: true, render: (row) => row.purchaseDate.slice(0, 10) },
    { key: 'currentValue', header: 'Current value', sortable: true, className: 'num', render: (row) => row.currentValue.toFixed(2) },
    { key: 'status', header: 'Status', sortable: true, render: (row) => <Badge tone={statusTone(row.status)}>{row.status}</Badge> },
    {
      key: 'actions',
      header: <span className="kit-visually-hidden">Actions</span>,
      className: 'cell-action',
      render: (row) => (
        <span className="row-actions">
          <Button size="sm" onClick={() => { setDetails(row.id); }}>
            View details
          </Button>
          {!row.approved && can.manageAssets && (
            <>
              <Button size="sm" onClick={() => void edit(row)}>
                Edit
              </Button>
              <Button size="sm" variant="danger" onClick={() => { setDeciding({ decision: 'delete', asset: row }); }}>
                Delete
              </Button>
            </>
          )}
          {!row.approved && can.approve && (
            <Button size="sm" variant="primary" onClick={() => { setDeciding({ decision: 'approve', asset: row }); }}>
              Approve schedule
            </Button>
          )}
        </span>
      ),
    },
  ]
  const categoryColumns: DataColumn<Choice>[] = [
    { key: 'description', header: 'Category' },
    { key: 'assets', header: 'Assets', className: 'num', render: (entry) => String(rows.filter((row) => row.categoryId === entry.id).length) },
    {
      key: 'actions',
      header: <span className="kit-visually-hidden">Actions</span>,
      className: 'cell-action',
      render: (entry) =>
        can.manageCategories && (
          <span className="row-actions">
            <Button size="sm" onClick={() => { setCategory(entry); }}>
              Edit
            </Button>
            {entry.id !== 1 && (
              <Button size="sm" variant="danger" onClick={() => { confirm('Delete category', `Delete ${isolatedText(entry.description)}?`, async () => { await FixedAssetService.removeCategory(entry.id); return 'Category deleted.' }); }}>
                Delete
              </Button>
            )}
          </span>
        ),
    },
  ]

  const open = (existing: boolean): void => { setForm({ assetId: null, values: newAssetForm(existing) }); }
  const DecisionOf = deciding?.decision === 'approve' ? ApproveAssetDialog : DeleteAssetDialog
  return (
    <DataPage className="fixed-assets">
      <DataPage.StickyHeader>
        <DataPage.Title
          title="Fixed assets"
          actions={
            tab === 'register' ? (
              can.manageAssets && (
                <>
                  <Button variant="primary" onClick={() => { open(false); }}>
                    New purchase
                  </Button>
                  <Button onClick={() => { open(true); }}>Existing asset</Button>
                </>
              )
            ) : (
              can.manageCategories && (
                <Button variant="primary" onClick={() => { setCategory({ id: 0, description: '' }); }}>
                  Add category
                </Button>
              )
            )
          }
        />
        <DataPage.SearchBar value={search} onChange={setSearch} placeholder={tab === 'register' ? 'Search assets…' : 'Search categories…'} />
        <DataPage.Tabs
          tabs={[
            { key: 'register', label: 'Asset register' },
            { key: 'categories', label: 'Categories' },
          ]}
          activeKey={tab}
          onChange={(key) => { setTab(key as AssetTab); }}
          label="Fixed assets"
        />
      </DataPage.StickyHeader>
      <DataPage.Stats
        stats={[
          { key: 'registered', label: 'Registered assets', value: rows.length },
          { key: 'pending', label: 'Pending approval', value: rows.filter((row) => !row.approved).length },
          { key: 'value', label: 'Current value', value: rows.reduce((sum, row) => sum + row.currentValue, 0).toFixed(2) },
        ]}
      />
      {tab === 'register' ? (
        <DataPage.Table
          columns={columns}
          rows={shown}
          getRowKey={(row) => row.id}
          sortField={sort.field}
          sortDirection={sort.ascending ? 'asc' : 'desc'}
          onSort={(field) => { setSort((current) => ({ field: field, ascending: current.field === field ? !current.ascending : true })); }}
          isLoading={assets.isLoading || catalogue.isLoading}
          isError={assets.isError || catalogue.isError}
          error={assets.isError || catalogue.isError ? assetFailureText(assets.error ?? catalogue.error) : null}
          onRetry={() => void reload()}
          emptyTitle="No fixed assets"
          emptyDescription="Register a new purchase or an existing asset."
        />
      ) : (
        <DataPage.Table columns={categoryColumns} rows={categories} getRowKey={(entry) => entry.id} isLoading={catalogue.isLoading} emptyTitle="No asset categories" emptyDescription="Add a category before registering assets." />
      )}
      {form && catalogue.data && (
        <AssetFormDialog
          assetId={form.assetId}
          initial={form.values}
          catalogue={catalogue.data}
          onClose={() => { setForm(null); }}
          onSaved={(message) => {
            setForm(null)
            showToast(message, 'success')
            void reload()
          }}
        />
      )}
      {confirming && (
        <ConfirmDialog open title={confirming.title} message={confirming.message} loading={confirmBusy} error={confirmError || null} confirmLabel="Confirm" variant="primary" onClose={() => { setConfirming(null); }} onConfirm={() => void runConfirmed()} />
      )}
      {deciding && (
        <DecisionOf
          key={`${deciding.decision}-${String(deciding.asset.id)}`}
          asset={deciding.asset}
          onClose={() => { setDeciding(null); }}
          onDone={(message) => {
            setDeciding(null)
            showToast(message, 'success')
          }}
        />
      )}
      {details !== null && <AssetDetailsDialog assetId={details} onClose={() => { setDetails(null); }} />}
      {category && (
        <CategoryDialog
          category={category}
          onClose={() => { setCategory(null); }}
          onSaved={() => {
            setCategory(null)
            showToast('Category saved.', 'success')
            void reload()
          }}
        />
      )}
    </DataPage>
  )
}
