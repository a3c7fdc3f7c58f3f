import { useRef, useState } from 'react'
import { ChevronDown, ChevronRight, Plus } from 'lucide-react'
import { Badge } from '../../kit/Badge.tsx'
import { Button, IconButton } from '../../kit/Button.tsx'
import { ConfirmDialog } from '../../kit/ConfirmDialog.tsx'
import { DataPage, type DataColumn } from '../../kit/dataPage/index.ts'
import { useSingleFlight } from '../../kit/singleFlight.ts'
import { showToast } from '../../kit/toastStore.ts'
import { useTypeToSearch } from '../../kit/useTypeToSearch.ts'
import { describeError } from '../../platform/api/describeError.ts'
import { AttributeFormDialog } from './AttributeFormDialog.tsx'
import { deleteTagQuestion, searchTags, tagCounts, tagTypeText } from './attributeTexts.ts'
import { useAttributeTags } from './choiceQueries.ts'
import type { CustomTag } from './tagRecords.ts'
import { TagItemsPanel } from './TagItemsPanel.tsx'
import { useTagWrites } from './tagQueries.ts'
import { isolatedText } from '../../kit/isolatedText.ts'

// "Manage Attributes": the product attributes with their items.
export function AttributesScreen({ onBack }: { onBack: () => void }) {
  const tags = useAttributeTags()
  const writes = useTagWrites()
  const flight = useSingleFlight()
  const [search, setSearch] = useState('')
  const [expanded, setExpanded] = useState<number | null>(null)
  const [editing, setEditing] = useState<CustomTag | 'new' | null>(null)
  const [deleting, setDeleting] = useState<CustomTag | null>(null)
  const [failure, setFailure] = useState<string | null>(null)
  const searchInput = useRef<HTMLInputElement>(null)
  useTypeToSearch(searchInput, { value: search, onChange: setSearch })
  const all = tags.data ?? []
  const counts = tagCounts(all)
  const shown = searchTags(all, search)
  const remove = async (tag: CustomTag) => {
    const outcome = await flight.start({ run: () => writes.deleteTag.mutateAsync(tag.id), success: () => `Attribute "${isolatedText(tag.description)}" deleted.`, failure: 'Failed to delete attribute' }, { quiet: true })
    if (outcome.kind === 'failed') setFailure(outcome.message)
    else if (outcome.kind !== 'ignored') {
      setDeleting(null)
      showToast(outcome.message, 'success')
    }
  }
  const columns: DataColumn<CustomTag>[] = [
    {
      key: 'expand',
      header: '',
      width: '44px',
      render: (tag) => (
        <IconButton
          size="sm"
          icon={expanded === tag.id ? <ChevronDown size={16} /> : <ChevronRight size={16} />}
          label={`Items of ${isolatedText(tag.description)}`}
          aria-expanded={expanded === tag.id}
          onClick={() => { setExpanded(expanded === tag.id ? null : tag.id) }}
        />
      ),
    },
    { key: 'description', header: 'Attribute', render: (tag) => <strong>{tag.description}</strong> },
    { key: 'type', header: 'Type', render: (tag) => <Badge tone={tag.multi ? 'info' : 'neutral'}>{tagTypeText(tag.multi)}</Badge> },
    { key: 'itemCount', header: 'Items', className: 'num' },
    { key: 'universalId', header: 'Universal ID', render: (tag) => <span className="catalogue-sub">{tag.universalId || '—'}</span> },
    {
      key: 'actions',
      header: '',
      width: '150px',
      render: (tag) => (
        <span className="catalogue-row-actions">
          <Button size="sm" variant="ghost" aria-label={`Edit ${isolatedText(tag.description)}`} onClick={() => { setEditing(tag) }}>Edit</Button>
          <Button size="sm" variant="ghost" aria-label={`Delete ${isolatedText(tag.description)}`} onClick={() => { setFailure(null); setDeleting(tag) }}>Delete</Button>
        </span>
      ),
    },
  ]
  return (
    <DataPage className="catalogue-page">
      <DataPage.StickyHeader>
        <DataPage.Title
          title="Manage Attributes"
          actions={
            <>
              <Button onClick={onBack}>Back to Products</Button>
              <Button variant="primary" icon={<Plus size={16} />} onClick={() => { setEditing('new') }}>New Attribute</Button>
            </>
          }
        />
        <DataPage.SearchBar value={search} onChange={setSearch} inputRef={searchInput} placeholder="Search attributes..." />
      </DataPage.StickyHeader>
      <DataPage.Stats
        stats={[
          { key: 'total', label: 'Total Tags', value: counts.total },
          { key: 'multi', label: 'Multi-Select', value: counts.multi },
          { key: 'single', label: 'Single-Select', value: counts.single },
        ]}
      />
      <DataPage.Table
        columns={columns}
        rows={shown}
        isLoading={tags.isLoading}
        isError={tags.data === undefined && tags.isError}
        error={tags.isError ? describeError(tags.error) : null}
        onRetry={() => void tags.refetch()}
        emptyTitle="No attributes"
        emptyDescription={search ? 'No attributes match the search.' : undefined}
        renderAfterRow={(tag) =>
          expanded === tag.id ? (
            <tr className="catalogue-tag-row">
              <td colSpan={columns.length}>
                <TagItemsPanel tag={tag} />
              </td>
            </tr>
          ) : null
        }
      />
      {editing !== null && <AttributeFormDialog tag={editing === 'new' ? null : editing} onClose={() => { setEditing(null) }} />}
      <ConfirmDialog
        open={deleting !== null}
        onClose={() => { setDeleting(null) }}
        title="Delete Attribute"
        message={deleting ? deleteTagQuestion(deleting.description, deleting.productCount) : undefined}
        confirmLabel="Delete"
        loading={flight.busy}
        error={failure}
        onConfirm={() => { if (deleting) void remove(deleting) }}
      />
    </DataPage>
  )
}
