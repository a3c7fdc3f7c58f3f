import { useMemo, useState } from 'react'
import { Button } from '../../kit/Button.tsx'
import { askConfirm } from '../../kit/pageDialogs.ts'
import { SelectableTable } from '../../shared/inventoryOperations/SelectableTable.tsx'
import { useInventoryPage } from '../../shared/inventoryOperations/useInventoryPage.ts'
import { FormulaEditing } from './FormulaEditing.tsx'
import { candidateLabel, distinctMaterials, formulaMatches, materialsText, outputText } from './formulaRules.ts'
import { ProductionService, type FormulaBody, type ProductFormula } from './productionService.ts'
import { ProductionListPage } from './ProductionListPage.tsx'
import { isolatedText } from '../../kit/isolatedText.ts'
import './productions.css'
import { ProductionQueries } from './productionQueries.ts'

// The recipes of light manufacturing: what raw materials, in which
// quantities, make one recipe's output of a finished product.
export function ProductFormulasScreen() {
  const page = useInventoryPage(ProductionQueries.formulas(), { loadFailure: 'Unable to load product formulas.' })
  const [search, setSearch] = useState('')
  // undefined: no editor open; null: a new formula.
  const [editing, setEditing] = useState<ProductFormula | null | undefined>(undefined)
  const shown = useMemo(() => page.rows.filter((formula) => formulaMatches(formula, search)), [page.rows, search])
  const open = (formula: ProductFormula | null) => {
    page.dismiss()
    setEditing(formula)
  }
  const save = async (body: FormulaBody) => {
    const saved = await page.run({ operation: () => ProductionService.saveFormula({ body }), success: 'Product formula saved.', failure: 'Unable to save the formula.' })
    if (saved) setEditing(undefined)
  }
  const remove = async (formula: ProductFormula) => {
    const yes = await askConfirm('Delete formula', `Delete the formula for ${candidateLabel(formula)}? Existing production batches will remain unchanged.`, 'Delete')
    if (yes) await page.run({ operation: () => ProductionService.deleteFormula({ params: formula.productId }), success: 'Product formula deleted.', failure: 'Unable to delete the formula.' })
  }
  // The editor was opened with the status line cleared: a failure now is its save's.
  const dialogError = page.status?.tone === 'danger' ? page.status.text : null
  return (
    <ProductionListPage
      title="Product Formulas"
      description="Which raw materials, in which quantities, make each finished product."
      page={page}
      create={{ label: 'New formula', onClick: () => { open(null) } }}
      figures={{ label: 'Formula figures', values: [{ name: 'Formulas', value: page.rows.length }, { name: 'Raw materials used', value: distinctMaterials(page.rows) }] }}
      search={{ value: search, onChange: setSearch, placeholder: 'Search product, code or material…' }}
      table={
        <SelectableTable
          label="Product formulas"
          rows={shown}
          columns={[
            { key: 'code', header: 'Code' },
            { key: 'description', header: 'Product' },
            { key: 'outputQuantity', header: 'Output', className: 'num', cell: outputText },
            { key: 'materials', header: 'Materials', cell: materialsText },
          ]}
          actions={(formula) => (
            <>
              <Button size="sm" onClick={() => { open(formula) }} aria-label={`Edit ${isolatedText(formula.description)}`}>Edit</Button>
              <Button size="sm" variant="ghost" disabled={page.busy} onClick={() => void remove(formula)} aria-label={`Delete ${isolatedText(formula.description)}`}>Delete</Button>
            </>
          )}
          emptyText={search.trim() === '' ? 'No product formulas yet.' : 'No formulas match this search.'}
        />
      }
    >
      {editing !== undefined && (
        <FormulaEditing formula={editing} busy={page.busy} error={dialogError} onSave={(body) => void save(body)} onClose={() => { if (!page.busy) setEditing(undefined) }} />
      )}
    </ProductionListPage>
  )
}
