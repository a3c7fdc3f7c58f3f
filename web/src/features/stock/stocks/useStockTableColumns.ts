import { useMemo } from 'react'
import type { DataColumn } from '../../../kit/dataPage/index.ts'
import type { StockRow } from '../../../shared/stock/stockList.ts'
import { selectAllHeader, stockTableColumns, type ColumnContext } from './stockTableColumns.tsx'

// The table's columns, their cells made once while what the cells show stays
// (the caller keeps `selection` and `actions` steady): a keystroke in the search
// changes only the heading's select-all box, so a row kept in its place by the
// table is not drawn again.
export function useStockTableColumns({ shown, ...cells }: ColumnContext): DataColumn<StockRow>[] {
  const { canSeeCost, advanced, optional, stores, outlet, selection, actions } = cells
  const made = useMemo(
    () => stockTableColumns({ canSeeCost, advanced, optional, stores, outlet, selection, actions, shown: [] }),
    [canSeeCost, advanced, optional, stores, outlet, selection, actions],
  )
  const header = selectAllHeader(shown, selection)
  return made.map((column) => (column.key === 'select' ? { ...column, header } : column))
}
