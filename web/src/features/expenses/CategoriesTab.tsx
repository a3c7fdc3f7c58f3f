import { useState } from 'react'
import { useQueryClient } from '@tanstack/react-query'
import { Button } from '../../kit/Button.tsx'
import { DataPage, type DataColumn } from '../../kit/dataPage/index.ts'
import { TextField } from '../../kit/Field.tsx'
import { FormDialog } from '../../kit/FormDialog.tsx'
import { useSingleFlight } from '../../kit/singleFlight.ts'
import { describeError } from '../../platform/api/describeError.ts'
import { nairaText } from '../../shared/format/formatters.ts'
import { useExpenseCategories } from './expenseQueries.ts'
import { ExpenseService, type ExpenseCategory } from './expenseService.ts'
import { expenseCategoryKeys } from './queryKeys.ts'
import { categoryTypeName } from './voucherModel.ts'

const columns: DataColumn<ExpenseCategory>[] = [
  { key: 'description', header: 'Description' },
  { key: 'typeId', header: 'Type', render: (row) => categoryTypeName(row.typeId) },
  { key: 'totalAmount', header: 'Total', className: 'num', render: (row) => nairaText(row.totalAmount) },
  { key: 'averageCost', header: 'Average cost', className: 'num', render: (row) => nairaText(row.averageCost) },
]

// A new category or an edit of one: only its description changes; new ones are general.
function CategoryDialog({ category, onClose }: { category: ExpenseCategory | null; onClose: () => void }) {
  const client = useQueryClient()
  const flight = useSingleFlight()
  const [description, setDescription] = useState(category?.description ?? '')
  const [error, setError] = useState<string | null>(null)
  const save = async (): Promise<void> => {
    if (description.trim() === '') {
      setError('Description is required')
      return
    }
    const body = { description: description.trim(), typeId: category?.typeId ?? 1 }
    const outcome = await flight.start({
      run: () => (category === null ? ExpenseService.createCategory(body) : ExpenseService.updateCategory(category.itemId, body)),
      reload: () => client.invalidateQueries({ queryKey: expenseCategoryKeys.all }),
      success: () => (category === null ? 'Category created.' : 'Category updated.'),
      failure: 'Failed to save category.',
    }, { quiet: true })
    if (outcome.kind === 'failed') setError(outcome.message)
    else if (outcome.kind !== 'ignored') onClose()
  }
  return (
    <FormDialog open title={category === null ? 'New Category' : 'Edit Category'} onClose={onClose} onSubmit={() => void save()} busy={flight.busy} error={error}>
      <TextField label="Description" value={description} maxLength={150} onChange={(event) => { setDescription(event.target.value) }} />
    </FormDialog>
  )
}

export function CategoriesTab() {
  const categories = useExpenseCategories()
  const [search, setSearch] = useState('')
  const [editing, setEditing] = useState<ExpenseCategory | 'new' | null>(null)
  const wanted = search.trim().toLowerCase()
  const shown = (categories.data ?? []).filter((category) => wanted === '' || category.description.toLowerCase().includes(wanted))
  return (
    <>
      <div className="expenses-toolbar">
        <DataPage.SearchBar value={search} onChange={setSearch} placeholder="Search categories..." />
        <Button variant="primary" onClick={() => { setEditing('new') }}>
          New Category
        </Button>
      </div>
      <DataPage.Table
        columns={columns}
        rows={shown}
        getRowKey={(row) => row.itemId}
        onRowClick={setEditing}
        isLoading={categories.isPending}
        isError={categories.isError}
        error={categories.isError ? describeError(categories.error, 'Failed to load categories.') : null}
        onRetry={() => void categories.refetch()}
        emptyTitle="No expense categories"
        emptyDescription="Add a category to start recording expenses."
      />
      {editing !== null && <CategoryDialog category={editing === 'new' ? null : editing} onClose={() => { setEditing(null) }} />}
    </>
  )
}
